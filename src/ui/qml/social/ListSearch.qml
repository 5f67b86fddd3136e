import QtQuick
import Kobble.Enums
import "../panel"

// The search field above a list. Its text is the caller's: the field shows `text` and tells each
// change, typed or cleared, with `edited`, for the caller to keep and filter by. The prompt shows
// while it is empty.
Rectangle {
    id: search

    property string text
    property string prompt
    signal edited(string text)

    implicitHeight: Math.max(input.implicitHeight, 16) + 14
    radius: 10
    color: theme.colors.softFill

    Row {
        id: row
        x: 10
        width: search.width - 20
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            width: 13
            height: 13
            name: "magnifyingglass"
            color: theme.colors.inkSecondary
            Accessible.ignored: true
        }
        TextInput {
            id: input
            objectName: "searchInput"
            text: search.text
            onTextEdited: search.edited(text)
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - 13 - (clear.visible ? clear.width + row.spacing : 0) - row.spacing
            clip: true
            color: theme.colors.ink
            font: theme.font(13, "regular")
            horizontalAlignment: TextInput.AlignLeft
            Accessible.role: Role.EditableText
            Accessible.name: search.prompt
            Text {
                visible: input.text === ""
                anchors.fill: parent
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignLeft
                text: search.prompt
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: theme.colors.inkTertiary
                font: theme.font(13, "regular")
            }
        }
        Icon {
            id: clear
            objectName: "clearSearch"
            visible: search.text !== ""
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            name: "xmark.circle.fill"
            color: theme.colors.inkSecondary
            Accessible.role: Role.Button
            Accessible.name: panel.text("Clear search")
            MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: search.edited("") }
        }
    }
}
