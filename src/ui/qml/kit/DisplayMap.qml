import QtQuick
import Kobble.Enums
import "../panel"

// The connected displays to scale in their real arrangement, each a button: pressing one makes
// it the home display, pressing the chosen one again leaves no favourite.
Item {
    id: map

    property var displays: [] // {id, name, isMain, x, y, width, height}
    property var selection: null
    signal chosen(var choice)

    implicitHeight: 116
    readonly property var tiles: theme.displayTiles(displays, width, height)

    Repeater {
        model: map.tiles
        Rectangle {
            id: tile
            required property var modelData
            readonly property bool selected: map.selection === modelData.id
            objectName: "display-" + modelData.id
            x: modelData.x - width / 2
            y: modelData.y - height / 2
            width: modelData.width
            height: modelData.height
            radius: 10
            color: selected ? theme.colors.primary : theme.colors.surface
            border.width: 2
            border.color: selected ? theme.colors.bubbleInk : theme.colors.line
            Accessible.role: Role.Button
            Accessible.name: modelData.isMain ? panel.text("{name}, main display", {name: modelData.name}) : modelData.name
            Accessible.description: panel.text(selected ? "Home display. Press to choose no favourite." : "Make this the home display")
            Accessible.selected: selected
            activeFocusOnTab: true
            Keys.onSpacePressed: map.chosen(tile.selected ? null : tile.modelData.id)
            Keys.onReturnPressed: map.chosen(tile.selected ? null : tile.modelData.id)
            Keys.onEnterPressed: map.chosen(tile.selected ? null : tile.modelData.id)
            Accessible.focusable: true
            Accessible.onPressAction: map.chosen(tile.selected ? null : tile.modelData.id)
            FocusRing { radius: tile.radius + 3 }
            Column {
                anchors.centerIn: parent
                width: parent.width - 12
                spacing: 3
                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 15
                    height: 15
                    name: tile.selected ? "house.fill" : "display"
                    color: tile.selected ? theme.colors.onPrimary : theme.colors.ink
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: tile.modelData.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    fontSizeMode: Text.HorizontalFit
                    minimumPointSize: 8
                    minimumPixelSize: 8
                    color: tile.selected ? theme.colors.onPrimary : theme.colors.ink
                    font: theme.font(11, "semibold")
                }
                Text {
                    visible: tile.modelData.isMain
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: panel.text("Main display")
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: tile.selected ? theme.colors.onPrimary : theme.colors.ink
                    font: theme.font(11, "regular")
                }
            }
            MouseArea { anchors.fill: parent; onClicked: map.chosen(tile.selected ? null : tile.modelData.id) }
        }
    }
}
