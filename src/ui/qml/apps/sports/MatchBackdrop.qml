import QtQuick

// The dark ground of a scoreboard, lit from each side by the two kit colours, stronger while the
// game is live.
Rectangle {
    id: backdrop

    property color home: "#808080"
    property color away: "#808080"
    property bool live: false

    readonly property real strength: live ? 0.62 : 0.45
    // The home side lights the leading edge, the right one on a right-to-left page.
    readonly property color leading: LayoutMirroring.enabled ? away : home
    readonly property color trailing: LayoutMirroring.enabled ? home : away

    radius: 20
    color: "#0C1A14"
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.08)
    clip: true

    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        radius: 19
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.rgba(backdrop.leading.r, backdrop.leading.g, backdrop.leading.b, backdrop.strength) }
            GradientStop { position: 0.5; color: "transparent" }
            GradientStop { position: 1; color: Qt.rgba(backdrop.trailing.r, backdrop.trailing.g, backdrop.trailing.b, backdrop.strength) }
        }
    }
}
