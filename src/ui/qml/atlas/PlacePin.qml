import QtQuick
import "../panel"
import "../apps"

// A vacation place: its symbol on a disc of its colour, a ring while own pets holiday there, up to
// three of them when shown, and the place's name whole under it.
MapPinButton {
    id: pin

    // {key, title, subtitle, symbol, tint, pets}
    required property var entry
    property bool showZida: false
    readonly property var there: entry.pets || []

    objectName: "placePin"
    label: entry.title + ". " + entry.subtitle
    help: label

    Column {
        spacing: 2
        // As large as the disc, or as the ring around it while there is one.
        Item {
            objectName: "placePinBadge"
            anchors.horizontalCenter: parent.horizontalCenter
            width: pin.there.length > 0 ? 40 : 32
            height: width
            Rectangle {
                objectName: "placePinRing"
                visible: pin.there.length > 0
                anchors.fill: parent
                radius: 20
                color: "transparent"
                border.width: 2
                border.color: Qt.rgba(Qt.color(pin.entry.tint).r, Qt.color(pin.entry.tint).g, Qt.color(pin.entry.tint).b, 0.6)
            }
            Rectangle {
                anchors.centerIn: parent
                width: 32
                height: 32
                radius: 16
                color: pin.entry.tint
                border.width: pin.selected ? 3 : 2
                border.color: pin.selected ? theme.colors.ink : "white"
                Icon {
                    anchors.centerIn: parent
                    width: 15
                    height: 15
                    name: pin.entry.symbol
                    color: "white"
                    weight: "bold"
                    fallback: pin.entry.title
                }
            }
            Repeater {
                model: pin.showZida ? pin.there : []
                Avatar {
                    required property var modelData
                    required property int index
                    objectName: "placePinAvatar"
                    pet: modelData.id
                    revision: atlas.revision
                    size: 22
                    x: parent.width / 2 + 14 + 9 * index - size / 2
                    y: parent.height / 2 + 12 - size / 2
                    z: index
                }
            }
        }
        Rectangle {
            objectName: "placePinName"
            anchors.horizontalCenter: parent.horizontalCenter
            width: name.implicitWidth + 12
            height: name.implicitHeight + 2
            radius: height / 2
            color: Qt.rgba(theme.colors.surface.r, theme.colors.surface.g, theme.colors.surface.b, 0.85)
            Text {
                id: name
                anchors.centerIn: parent
                text: pin.entry.title
                textFormat: Text.PlainText
                color: theme.colors.ink
                font: theme.font(11, "semibold")
            }
        }
    }
}
