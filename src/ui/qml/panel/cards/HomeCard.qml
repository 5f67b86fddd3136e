import QtQuick

// A card of the home page: its content in a row or column, padded 12 on a rounded fill.
Rectangle {
    id: card

    property color fill: theme.colors.softFill
    property color stroke: "transparent"
    property real strokeWidth: 0
    property real padding: 12
    default property alias content: body.data

    implicitHeight: body.implicitHeight + 2 * padding
    height: implicitHeight
    radius: 14
    color: fill
    border.color: stroke
    border.width: strokeWidth

    Item {
        id: body
        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
        implicitHeight: childrenRect.height
        height: implicitHeight
    }
}
