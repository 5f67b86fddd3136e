import QtQuick

// A grey bar standing for text still loading; it breathes (0.95 to 0.45 and back, 1.8 s a
// round) unless the desktop asks for less motion, when it stays at 0.75. Without a width it
// takes what it is given.
Rectangle {
    id: bar

    property bool reduceMotion: theme.reduceMotion

    implicitHeight: 12
    radius: height / 2.4
    color: theme.colors.track
    opacity: reduceMotion ? 0.75 : 0.95

    SequentialAnimation on opacity {
        running: !bar.reduceMotion && bar.visible
        loops: Animation.Infinite
        NumberAnimation { from: 0.95; to: 0.45; duration: 900; easing.type: Easing.InOutQuad }
        NumberAnimation { from: 0.45; to: 0.95; duration: 900; easing.type: Easing.InOutQuad }
    }
}
