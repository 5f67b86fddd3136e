import QtQuick
import Kobble.Enums
import ".."
import "../social"

// The code both computers must agree on for a friend, to compare in person or over another
// trusted channel; a friend whose key is not pinned yet has none.
FriendsSheet {
    id: sheet

    // {id, code}: `code` undefined when there is none.
    property var security

    objectName: "securitySheet"
    showing: security !== undefined
    onDismissed: friendsScreen.closeSecurity()

    Text {
        width: sheet.availableWidth
        text: panel.text("Compare security code")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        color: theme.colors.ink
        font: theme.font(18, "semibold")
    }
    Hint {
        width: sheet.availableWidth
        text: panel.text("Compare this code with your friend in person or through another trusted channel. Both computers should show the same code.")
    }
    TextEdit {
        objectName: "securityCode"
        visible: sheet.security !== undefined && sheet.security.code !== undefined
        width: sheet.availableWidth
        text: visible ? sheet.security.code : ""
        textFormat: TextEdit.PlainText
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.Wrap
        color: theme.colors.ink
        font.family: "monospace"
        font.pixelSize: 15
        Accessible.role: Role.StaticText
        Accessible.name: text
    }
    Hint {
        objectName: "noSecurityCode"
        visible: sheet.security !== undefined && sheet.security.code === undefined
        width: sheet.availableWidth
        text: panel.text("Open Friends again to prepare your security code.")
    }
    PillButton {
        objectName: "securityDone"
        anchors.left: parent.left
        look: theme.pill("primary", true)
        reduceMotion: theme.reduceMotion
        text: panel.text("Done")
        onClicked: friendsScreen.closeSecurity()
    }
}
