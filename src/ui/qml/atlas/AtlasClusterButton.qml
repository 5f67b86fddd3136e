import QtQuick
import "../panel"

// Friend households crowded together: their number on a capsule, which lists them when clicked.
MapPinButton {
    id: button

    required property int count

    objectName: "atlasCluster"
    label: atlas.text("{count} friend households. Choose a household.", {count: count})

    Rectangle {
        width: content.width + 20
        height: content.height + 20
        radius: height / 2
        color: theme.colors.surface
        border.width: 2
        border.color: theme.colors.primary
        Row {
            id: content
            anchors.centerIn: parent
            spacing: 4
            Icon { anchors.verticalCenter: parent.verticalCenter; width: 13; height: 13; name: "house.fill"; color: theme.colors.ink }
            Text {
                text: panel.number(button.count)
                textFormat: Text.PlainText
                color: theme.colors.ink
                font: theme.font(13, "semibold")
            }
        }
    }
}
