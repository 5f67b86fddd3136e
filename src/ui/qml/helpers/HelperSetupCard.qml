import QtQuick
import Kobble.Enums
import ".."
import "../kit"
import "../panel"

// Which helper groups the helpers are set up for, and a way back to the defaults. Every action
// answers with an outcome the enclosing view shows in its banner, through `outcome`.
Rectangle {
    id: card

    property var outcome: null
    readonly property var setup: { helperSettings.revision; return helperSettings.setupCard() }

    width: parent ? parent.width : 0
    implicitHeight: column.implicitHeight + 28
    radius: 20
    color: theme.colors.selectedFill
    border.width: 2
    border.color: theme.colors.warmLine

    Column {
        id: column
        x: 14
        y: 14
        width: card.width - 28
        spacing: 10
        Item {
            width: parent.width
            height: reset.height
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: helperSettings.text("Set up for")
                textFormat: Text.PlainText
                font: theme.font(16, "semibold")
                color: theme.colors.ink
                Accessible.role: Role.Heading
            }
            PillButton {
                id: reset
                objectName: "resetChanges"
                anchors.right: parent.right
                look: theme.pill("secondary", true)
                reduceMotion: theme.reduceMotion
                enabled: card.setup.changes > 0
                text: card.setup.resetTitle
                onClicked: card.outcome = helperSettings.resetChanges()
            }
        }
        Flow {
            width: parent.width
            spacing: 8
            Repeater {
                model: card.setup.groups
                delegate: Rectangle {
                    required property var modelData
                    objectName: "setupGroup:" + modelData.id
                    width: label.implicitWidth + 28
                    height: 34
                    radius: 17
                    color: modelData.selected ? theme.colors.ink : "white"
                    border.width: 2
                    border.color: modelData.selected ? theme.colors.ink : theme.colors.bubbleInk
                    Accessible.role: Role.Button
                    Accessible.name: modelData.name
                    Accessible.checked: modelData.selected
                    Row {
                        id: label
                        anchors.centerIn: parent
                        spacing: 6
                        Icon {
                            visible: modelData.selected
                            anchors.verticalCenter: parent.verticalCenter
                            width: 12
                            height: 12
                            name: "checkmark"
                            color: theme.colors.surface
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.name
                            textFormat: Text.PlainText
                            font: theme.font(15, "semibold")
                            color: modelData.selected ? theme.colors.surface : theme.colors.bubbleInk
                        }
                    }
                    MouseArea { anchors.fill: parent; onClicked: card.outcome = helperSettings.pickGroup(modelData.id) }
                }
            }
        }
    }
}
