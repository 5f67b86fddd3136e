import QtQuick
import ".."

// An app's rounded square: its tint running from 85 % at the top to full at the bottom, the
// symbol in white. A muted icon is paler, its glyph a little see-through. The tint is flat and the
// run is a shading of the surface over it, the same for every icon: Qt's painter keeps a colour
// table for each gradient it ever drew, and one per tint would stay with the program for good.
Item {
    id: appIcon

    property string symbol
    property string tint: "#9AA0A8"
    property real size: 56
    property bool muted: false
    property string fallback

    readonly property color base: {
        const c = Qt.color(tint)
        return muted ? Qt.hsla(c.hslHue, c.hslSaturation * 0.55, c.hslLightness, 1) : c
    }

    // What the icon stands on, mostly.
    readonly property color surface: theme.colors.surface

    width: size
    height: size

    Rectangle {
        anchors.fill: parent
        radius: appIcon.size * 0.28
        color: appIcon.base
    }
    Rectangle {
        objectName: "appIconShading"
        anchors.fill: parent
        radius: appIcon.size * 0.28
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(appIcon.surface.r, appIcon.surface.g, appIcon.surface.b, 0.15) }
            GradientStop { position: 1; color: Qt.rgba(appIcon.surface.r, appIcon.surface.g, appIcon.surface.b, 0) }
        }
    }
    Icon {
        anchors.centerIn: parent
        width: appIcon.size * 0.5
        height: width
        name: appIcon.symbol
        color: "white"
        opacity: appIcon.muted ? 0.8 : 1
        fallback: appIcon.fallback
    }
}
