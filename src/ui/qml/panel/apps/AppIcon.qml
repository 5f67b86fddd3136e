import QtQuick
import ".."

// An app's rounded square: its tint running from 85 % at the top to full at the bottom, the
// symbol in white. A muted icon is paler, its glyph a little see-through.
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

    width: size
    height: size

    Rectangle {
        anchors.fill: parent
        radius: appIcon.size * 0.28
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(appIcon.base.r, appIcon.base.g, appIcon.base.b, 0.85) }
            GradientStop { position: 1; color: appIcon.base }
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
