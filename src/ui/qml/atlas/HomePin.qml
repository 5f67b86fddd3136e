import QtQuick
import "../panel"
import "../apps"

// The user's home in the map's middle: a house on the theme's colour and up to five pets at home,
// faint unless out on the desktop.
MapPinButton {
    id: pin

    // {key, title, subtitle, pets}
    required property var entry

    objectName: "homePin"
    label: atlas.text("Home. {summary}", {summary: entry.subtitle})

    Column {
        spacing: 2
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40
            height: 34
            radius: 12
            color: theme.colors.primary
            border.width: pin.selected ? 3 : 2
            border.color: pin.selected ? theme.colors.ink : "white"
            Icon { anchors.centerIn: parent; width: 20; height: 20; name: "house.fill"; color: "white"; weight: "bold" }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: -6
            Repeater {
                model: pin.entry.pets || []
                Avatar {
                    required property var modelData
                    objectName: "homePinAvatar"
                    pet: modelData.id
                    revision: atlas.revision
                    size: 22
                    opacity: modelData.out ? 1 : 0.6
                }
            }
        }
    }
}
