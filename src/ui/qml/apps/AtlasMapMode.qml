import QtQuick
import Kobble.Atlas 1.0

// The atlas's map: the painted world filling the area, the sea's colour and a spinner until the
// picture is ready. Shown unless a screen reader listens (atlasMap.screenReaderListens).
Item {
    id: mode
    property int detail: 2
    property real mapScale: 1
    property point origin: Qt.point(0, 0)
    property bool dark: typeof theme !== "undefined" && theme !== null && theme.dark

    AtlasScenery {
        id: scenery
        objectName: "atlasScenery"
        anchors.fill: parent
        detail: mode.detail
        mapScale: mode.mapScale
        origin: mode.origin
        dark: mode.dark
        Accessible.ignored: true
    }

    Item {
        id: spinner
        objectName: "atlasSpinner"
        visible: !scenery.ready
        anchors.centerIn: parent
        width: 32
        height: 32
        Accessible.role: Accessible.Indicator
        Accessible.name: typeof atlasMap !== "undefined" && atlasMap !== null ? atlasMap.loadingLabel : ""

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: 3
            border.color: mode.dark ? Qt.rgba(1, 1, 1, 0.25) : Qt.rgba(0.14, 0.12, 0.17, 0.18)
        }
        Rectangle {
            width: 9
            height: 9
            radius: 4.5
            x: (parent.width - width) / 2
            y: -1.5
            color: mode.dark ? Qt.rgba(1, 1, 1, 0.85) : Qt.rgba(0.14, 0.12, 0.17, 0.7)
        }
        RotationAnimator on rotation {
            running: spinner.visible
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
        }
    }
}
