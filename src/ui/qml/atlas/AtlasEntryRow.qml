import QtQuick
import Kobble.Enums
import "../panel"

// One row of the atlas's list: the entry's symbol, its title over its status line, and a check
// while it is the chosen one. Pressing it picks the entry.
Rectangle {
    id: row

    required property var entry
    property bool chosen: false
    signal picked()

    objectName: "atlasEntry-" + entry.key
    height: Math.max(48, texts.implicitHeight + 20)
    radius: 12
    color: chosen ? theme.colors.selectedFill : theme.colors.softFill
    Accessible.role: Role.Button
    Accessible.name: entry.title + ". " + entry.subtitle
    Accessible.selected: chosen
    Accessible.onPressAction: row.picked()

    Icon {
        id: symbol
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 22
        name: row.entry.symbol
    }
    Column {
        id: texts
        anchors.left: symbol.right
        anchors.leftMargin: 12
        anchors.right: mark.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: row.entry.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: theme.colors.ink
            font: theme.font(14, "semibold")
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: row.entry.subtitle
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: theme.colors.inkSecondary
            font: theme.font(12, "regular")
        }
    }
    Icon {
        id: mark
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        name: row.chosen ? "checkmark.circle.fill" : theme.rightToLeft ? "chevron.left" : "chevron.right"
        color: theme.colors.inkSecondary
    }
    MouseArea {
        anchors.fill: parent
        onClicked: row.picked()
    }
}
