import QtQuick

// A rounded card around its content: `padding` on every side, a fill and an outline drawn inside
// its edge. The content stands in a column as wide as the card.
Rectangle {
    id: box

    property color fill: theme.colors.softFill
    property color stroke: theme.colors.line
    property real padding: 16
    default property alias content: column.data

    implicitHeight: column.implicitHeight + 2 * padding
    radius: 18
    color: fill
    border.width: 1.5
    border.color: stroke

    Column {
        id: column
        x: box.padding
        y: box.padding
        width: box.width - 2 * box.padding
        spacing: 8
    }
}
