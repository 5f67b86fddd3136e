import QtQuick
import ".."

// "Block {name}?": asked before a block, which cannot be taken back here. Cancel holds the focus,
// so a key pressed without looking blocks nobody.
FriendsSheet {
    id: sheet

    // {id, name, question, detail}; undefined while no block is asked about.
    property var target

    objectName: "blockConfirm"
    showing: target !== undefined
    onDismissed: friendsScreen.closeBlock()
    onOpened: cancel.forceActiveFocus()

    Text {
        objectName: "blockQuestion"
        width: sheet.availableWidth
        text: sheet.target ? sheet.target.question : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        color: theme.colors.ink
        font: theme.font(17, "semibold")
    }
    Text {
        width: sheet.availableWidth
        text: sheet.target ? sheet.target.detail : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        color: theme.colors.inkSecondary
        font: theme.font(14, "regular")
    }
    Row {
        anchors.right: parent ? parent.right : undefined
        spacing: 10
        PillButton {
            id: cancel
            objectName: "blockCancel"
            look: theme.pill("secondary", true)
            reduceMotion: theme.reduceMotion
            text: panel.text("Cancel")
            onClicked: friendsScreen.closeBlock()
        }
        PillButton {
            objectName: "blockFriend"
            // Destructive: the danger colour on the primary pill.
            look: Object.assign({}, theme.pill("primary", true), {fill: theme.colors.danger})
            reduceMotion: theme.reduceMotion
            text: panel.text("Block")
            onClicked: friendsScreen.blockAsked()
        }
    }
}
