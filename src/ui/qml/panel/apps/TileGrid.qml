import QtQuick

// Tiles in equal columns, 6 points apart, rows 14 apart, each tile as tall as it needs.
Grid {
    id: grid

    property var tiles: []
    property int count: 5
    // Appended after the tiles: the pinned row's "Add" tile.
    property Component trailing: null
    signal pinAsked(var info, point at)

    readonly property real cell: (width - (count - 1) * columnSpacing) / count

    columns: count
    columnSpacing: 6
    rowSpacing: 14

    Repeater {
        model: grid.tiles
        AppTile {
            required property var modelData
            info: modelData
            width: grid.cell
            onPinAsked: (info, at) => grid.pinAsked(info, at)
        }
    }
    Loader {
        active: grid.trailing !== null
        visible: active
        width: grid.cell
        sourceComponent: grid.trailing
    }
}
