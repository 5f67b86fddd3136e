import QtQuick
import "../panel"

// A friend household's cottage: a house on a tile of the friend's colour and the household's name,
// cut at 96 points. Names are the friends' own words, shown as plain text.
MapPinButton {
    id: pin

    // {key, title, tint, label}: the household's name, its colour, and the cottage's name for
    // screen readers and its tooltip
    required property var entry

    objectName: "cottagePin"
    label: entry.label
    help: label

    Column {
        spacing: 1
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 28
            height: 28
            radius: 9
            color: pin.entry.tint
            border.width: pin.selected ? 3 : 2
            border.color: pin.selected ? theme.colors.ink : "white"
            Icon { anchors.centerIn: parent; width: 14; height: 14; name: "house.fill"; color: theme.colors.bubbleInk; weight: "bold" }
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(name.implicitWidth, 96) + 8
            height: name.implicitHeight
            radius: height / 2
            color: Qt.rgba(theme.colors.surface.r, theme.colors.surface.g, theme.colors.surface.b, 0.85)
            Text {
                id: name
                objectName: "cottageName"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, 96)
                text: pin.entry.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: theme.colors.ink
                font: theme.font(11, "semibold")
            }
        }
    }
}
