import QtQuick
import Kobble.Enums
import ".."
import "../kit"
import "../panel"
import "../panel/apps"

// One tile of the hub's grid: its icon and title, a summary that always keeps room for two
// lines, so every card of a row stands as tall, and how many of its helpers are on. A click
// opens the tile's screen.
Rectangle {
    id: card

    // {id, title, summary, symbol, tint, on, total}, as the hub reads it.
    required property var tile
    readonly property string count: panel.text("{on} of {total} on", {on: tile.on, total: tile.total})

    objectName: "tile:" + tile.id
    implicitHeight: column.implicitHeight + 24
    radius: 16
    color: theme.colors.surface
    border.width: 2
    border.color: theme.colors.line

    Accessible.role: Role.Button
    Accessible.name: panel.text("{title}, {count}. {summary}", {title: tile.title, count: card.count, summary: tile.summary})
    Accessible.onPressAction: helpersApp.openScreen("tile", card.tile.id)

    Column {
        id: column
        x: 12
        y: 12
        width: card.width - 24
        spacing: 8
        Row {
            width: parent.width
            spacing: 10
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                size: 36
                symbol: card.tile.symbol
                tint: card.tile.tint
            }
            Text {
                objectName: "tileTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 46
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                text: card.tile.title
                textFormat: Text.PlainText
                font: theme.font(15, "semibold")
                color: theme.colors.ink
            }
        }
        Text {
            id: summary
            objectName: "tileSummary"
            width: parent.width
            // Two lines' room, whatever the summary holds.
            height: fontMetrics.lineSpacing * 2
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignTop
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            text: card.tile.summary
            textFormat: Text.PlainText
            font: theme.font(12, "regular")
            color: theme.colors.inkSecondary
            FontMetrics { id: fontMetrics; font: summary.font }
        }
        Item {
            width: parent.width
            height: chip.height
            Chip {
                id: chip
                objectName: "tileCount"
                anchors.left: parent.left
                text: card.count
                size: 11
                bg: card.tile.on > 0 ? "#DDF4F1" : "#F1EEF4"
                fg: card.tile.on > 0 ? "#0B5A54" : "#4A4552"
            }
            Icon {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 11
                height: 11
                name: LayoutMirroring.enabled ? "chevron.left" : "chevron.right"
                color: theme.colors.inkSecondary
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Enums.PointingHandCursor
        onClicked: helpersApp.openScreen("tile", card.tile.id)
    }
}
