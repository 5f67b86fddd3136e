import QtQuick
import Kobble.Enums
import "../apps"

// A read-only look into a friend household as it last shared itself: its first pets sitting, each
// with its name, and one line with the household's mood and its beefs.
Rectangle {
    id: card

    // {pets: [{name, portrait}], line}, from social::householdPeek.
    required property var peek

    objectName: "peekView"
    implicitWidth: column.implicitWidth + 20
    implicitHeight: column.implicitHeight + 20
    radius: 12
    color: theme.colors.softFill

    Column {
        id: column
        x: 10
        y: 10
        width: card.width - 20
        spacing: 6
        Row {
            objectName: "peekPets"
            spacing: 6
            Repeater {
                model: card.peek.pets || []
                Column {
                    required property var modelData
                    objectName: "peekPet-" + modelData.name
                    width: 40
                    Accessible.role: Role.StaticText
                    Accessible.name: modelData.name
                    Portrait {
                        anchors.horizontalCenter: parent.horizontalCenter
                        size: 34
                        key: parent.modelData.portrait
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: parent.modelData.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: theme.colors.inkSecondary
                        font: theme.font(11, "regular")
                    }
                }
            }
        }
        Text {
            objectName: "peekLine"
            width: parent.width
            text: card.peek.line || ""
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: theme.colors.inkSecondary
            font: theme.font(12, "regular")
        }
    }
}
