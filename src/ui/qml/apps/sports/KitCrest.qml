import QtQuick

// A team's crest in its kit colour: a shield whose top dips from each corner to a point at the
// middle, with a sheen, a white outline and the team's code. Hidden from screen readers.
Item {
    id: crest

    // {code, color}.
    property var team: ({code: "", color: "#808080"})
    property real size: 44

    width: size
    height: size * 1.1
    Accessible.ignored: true

    Canvas {
        id: shape
        anchors.fill: parent
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        Connections {
            target: crest
            function onTeamChanged() { shape.requestPaint() }
        }
        // The outline in a rectangle shrunk by `inset` on every side.
        function outline(c, inset) {
            const minX = inset, minY = inset, maxX = width - inset, maxY = height - inset
            const w = maxX - minX, h = maxY - minY, midX = (minX + maxX) / 2
            c.beginPath()
            c.moveTo(minX, minY + 0.08 * h)
            c.quadraticCurveTo(minX + 0.2 * w, minY + 0.1 * h, midX, minY)
            c.quadraticCurveTo(maxX - 0.2 * w, minY + 0.1 * h, maxX, minY + 0.08 * h)
            c.lineTo(maxX, minY + 0.55 * h)
            c.quadraticCurveTo(maxX, minY + 0.85 * h, midX, maxY)
            c.quadraticCurveTo(minX, minY + 0.85 * h, minX, minY + 0.55 * h)
            c.closePath()
        }
        onPaint: {
            const c = getContext("2d")
            c.reset()
            outline(c, 0)
            c.fillStyle = crest.team.color
            c.fill()
            const sheen = c.createLinearGradient(0, 0, 0, height / 2)
            sheen.addColorStop(0, Qt.rgba(1, 1, 1, 0.28))
            sheen.addColorStop(1, Qt.rgba(1, 1, 1, 0))
            c.fillStyle = sheen
            c.fill()
            outline(c, 1)
            c.strokeStyle = Qt.rgba(1, 1, 1, 0.9)
            c.lineWidth = 2
            c.stroke()
        }
    }
    Text {
        objectName: "crestCode"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -0.03 * crest.size
        text: crest.team.code
        textFormat: Text.PlainText
        font: theme.font(0.3 * crest.size, "bold")
        color: "white"
        style: Text.Raised
        styleColor: Qt.rgba(0, 0, 0, 0.45)
    }
}
