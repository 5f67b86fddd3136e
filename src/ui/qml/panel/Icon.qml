import QtQuick

// One of our own icons, drawn by the painter at the size shown. A name the set has no drawing
// for shows the first letter of `fallback` instead, so a tile never stands empty.
Item {
    id: icon

    property string name
    property color color: theme.colors.ink
    property string weight: "semibold"
    property string fallback

    readonly property string source: theme.icon(name, color, weight)

    Image {
        anchors.fill: parent
        visible: icon.source !== ""
        source: icon.source
        sourceSize: Qt.size(Math.ceil(icon.width * Screen.devicePixelRatio), Math.ceil(icon.height * Screen.devicePixelRatio))
        smooth: true
    }
    // Made only for a name without a drawing: nearly every icon has one.
    Loader {
        anchors.centerIn: parent
        active: icon.source === ""
        sourceComponent: Text {
            text: icon.fallback.length > 0 ? icon.fallback.charAt(0).toUpperCase() : ""
            textFormat: Text.PlainText
            color: icon.color
            font: theme.font(icon.height * 0.9, "bold")
        }
    }
}
