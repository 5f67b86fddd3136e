import QtQuick

// A rounded box outlined with a dashed line drawn inside its edge, over an optional fill: what
// placeholders and pets away are drawn in.
Canvas {
    id: box

    property color ink: theme.colors.dashLine
    property color fill: "transparent"
    property real radius: 14

    onInkChanged: requestPaint()
    onFillChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    onPaint: {
        const c = getContext("2d")
        c.reset()
        c.fillStyle = fill
        c.roundedRect(0, 0, width, height, radius, radius)
        c.fill()
        c.beginPath()
        c.strokeStyle = ink
        c.lineWidth = 1.5
        c.setLineDash([5 / 1.5, 4 / 1.5]) // in line widths
        c.roundedRect(0.75, 0.75, width - 1.5, height - 1.5, radius - 0.75, radius - 0.75)
        c.stroke()
    }
}
