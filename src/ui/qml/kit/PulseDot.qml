import QtQuick

// A dot that marks something as live: a halo grows to 2.4 times the dot and fades, once every
// 1.3 s. When the desktop asks for less motion only the solid dot shows.
Item {
    id: pulse

    property color color: theme.colors.primary
    property real size: 8
    property bool reduceMotion: theme.reduceMotion

    width: size * 2.4
    height: size * 2.4
    Accessible.ignored: true

    Rectangle {
        objectName: "halo"
        visible: !pulse.reduceMotion
        anchors.centerIn: parent
        width: pulse.size
        height: pulse.size
        radius: pulse.size / 2
        color: Qt.rgba(pulse.color.r, pulse.color.g, pulse.color.b, 0.35)
        ParallelAnimation on scale {
            running: !pulse.reduceMotion && pulse.visible
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 2.4; duration: 1300; easing.type: Easing.OutQuad }
        }
        SequentialAnimation on opacity {
            running: !pulse.reduceMotion && pulse.visible
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 0; duration: 1300; easing.type: Easing.OutQuad }
        }
    }
    Rectangle {
        anchors.centerIn: parent
        width: pulse.size
        height: pulse.size
        radius: pulse.size / 2
        color: pulse.color
    }
}
