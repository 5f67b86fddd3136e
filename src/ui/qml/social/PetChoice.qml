import QtQuick
import Kobble.Enums
import "../apps"
import "../panel"

// One pet's tile to pick it: its avatar, ringed and ticked when chosen, its name, and why it
// cannot go now, when it cannot (then the tile is faded and cannot be pressed).
Item {
    id: tile

    // {id, name, reason}: `reason` is empty while the pet can be chosen.
    required property var pet
    property bool selected: false
    property int revision: 0
    signal pick()

    readonly property bool available: !pet.reason

    objectName: "petChoice-" + pet.id
    width: 92
    height: column.implicitHeight
    enabled: available
    opacity: available ? 1 : 0.5

    Accessible.role: Role.Button
    Accessible.name: pet.name
    Accessible.description: pet.reason || ""
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: tile.pick()

    Column {
        id: column
        width: parent.width
        spacing: 3
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 52
            height: 52
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: tile.selected ? theme.colors.selectedFill : "transparent"
                border.width: tile.selected ? 3 : 1
                border.color: tile.selected ? theme.colors.ink : theme.colors.line
            }
            Avatar {
                anchors.centerIn: parent
                size: 44
                pet: tile.pet.id
                revision: tile.revision
            }
            Rectangle {
                objectName: "chosenMark"
                visible: tile.selected
                x: parent.width - width / 2 - 5
                y: -3
                width: 18
                height: 18
                radius: 9
                color: theme.colors.surface
                Icon {
                    anchors.centerIn: parent
                    width: 16
                    height: 16
                    name: "checkmark.circle.fill"
                    color: theme.colors.primary
                }
            }
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: tile.pet.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            color: theme.colors.ink
            font: theme.font(12, tile.selected ? "bold" : "medium")
        }
        Text {
            objectName: "petChoiceReason"
            visible: !tile.available
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: tile.pet.reason || ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            color: theme.colors.inkSecondary
            font: theme.font(11, "regular")
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: tile.pick()
    }
}
