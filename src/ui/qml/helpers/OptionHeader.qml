import QtQuick
import Kobble.Enums
import "../kit"

// A section's title, then "Default" while nothing is stored for it, else "Reset", which drops
// what is stored.
Item {
    id: header

    property string title
    property bool isDefault: true
    signal reset()

    width: parent ? parent.width : 0
    implicitHeight: Math.max(label.implicitHeight, 24)

    Text {
        id: label
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        // Beside "Default" or "Reset", however long a language makes them; a long title wraps.
        width: parent.width - (header.isDefault ? isDefaultChip.width : resetLink.width) - 12
        text: header.title
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        font: theme.font(16, "semibold")
        color: theme.colors.ink
    }
    Chip {
        id: isDefaultChip
        objectName: "default"
        visible: header.isDefault
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: helperSettings.text("Default")
        bg: "#F1EEF4"
        fg: "#4A4552"
        size: 12
    }
    Text {
        id: resetLink
        objectName: "reset"
        visible: !header.isDefault
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: helperSettings.text("Reset")
        textFormat: Text.PlainText
        font: theme.font(12, "semibold")
        color: theme.colors.link
        Accessible.role: Role.Button
        Accessible.name: text
        MouseArea { anchors.fill: parent; onClicked: header.reset() }
    }
}
