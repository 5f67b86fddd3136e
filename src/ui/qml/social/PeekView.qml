import QtQuick
import "../panel"

// A compact peek at a friend household's last shared summary: its pets, one capsule each.
Flow {
    id: peek

    // [{name}] as the friend shared them.
    required property var pets

    objectName: "peekView"
    spacing: 6

    Repeater {
        model: peek.pets
        Rectangle {
            id: pet
            required property var modelData
            objectName: "peekPet-" + modelData.name
            // A long name is cut short rather than widen the card.
            width: Math.min(paw.width + 4 + name.implicitWidth + 20, peek.width)
            height: name.implicitHeight + 8
            radius: height / 2
            color: theme.colors.softFill
            Accessible.role: Accessible.StaticText
            Accessible.name: modelData.name
            Icon {
                id: paw
                anchors.left: parent.left
                anchors.leftMargin: 10
                width: 11
                height: 11
                anchors.verticalCenter: parent.verticalCenter
                name: "pawprint.fill"
                color: theme.colors.inkSecondary
            }
            Text {
                id: name
                anchors.left: paw.right
                anchors.leftMargin: 4
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                text: pet.modelData.name
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                color: theme.colors.ink
                font: theme.font(12, "medium")
            }
        }
    }
}
