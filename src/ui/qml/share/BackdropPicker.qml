import QtQuick
import Kobble.Enums

// One square per backdrop, in the sheet's order: its picture, a thick ink border on the chosen one.
Row {
    id: picker

    // Each: {id, name, selected}.
    property var backdrops: []
    signal chosen(string id)

    spacing: 8

    Repeater {
        model: picker.backdrops
        Rectangle {
            required property var modelData
            objectName: "backdrop-" + modelData.id
            width: 44
            height: 44
            radius: 10
            color: "#9A9A9A"
            clip: true
            Image {
                anchors.fill: parent
                source: "image://momentsheet/backdrop-" + parent.modelData.id
                sourceSize: Qt.size(88, 88)
                fillMode: Image.PreserveAspectCrop
            }
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: "transparent"
                border.color: parent.modelData.selected ? theme.colors.ink : theme.colors.line
                border.width: parent.modelData.selected ? 3 : 1
            }
            MouseArea {
                anchors.fill: parent
                onClicked: picker.chosen(parent.modelData.id)
            }
            Accessible.role: Role.Button
            Accessible.name: modelData.name
            Accessible.selected: modelData.selected
            Accessible.onPressAction: picker.chosen(modelData.id)
        }
    }
}
