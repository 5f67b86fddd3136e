import QtQuick

// An item of a list that comes in when shown: it fades in and rises 8 points into place, a little
// after the item before it (35 ms each, never more than 210 ms). When the desktop asks for less
// motion it is there at once.
Item {
    id: reveal

    property int index: 0
    property bool reduceMotion: theme.reduceMotion
    property bool shown: reduceMotion
    default property alias content: holder.data

    readonly property int delay: Math.min(index, 6) * 35

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        objectName: "revealed"
        width: reveal.width
        height: reveal.height
        opacity: reveal.shown ? 1 : 0
        y: reveal.shown ? 0 : 8
        Behavior on opacity { enabled: !reveal.reduceMotion; NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
        Behavior on y { enabled: !reveal.reduceMotion; NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
    }
    Timer {
        running: !reveal.shown
        interval: reveal.delay
        onTriggered: reveal.shown = true
    }
}
