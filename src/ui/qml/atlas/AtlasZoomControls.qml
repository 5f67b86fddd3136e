import QtQuick
import Kobble.Enums
import "../panel"

// The map's buttons in its corner: the whole map, home, zoom out and zoom in.
Rectangle {
    id: controls

    required property QtObject state
    signal home()

    function t(english) { return typeof atlas !== "undefined" && atlas !== null ? atlas.text(english) : english }

    width: row.width
    height: 30
    radius: height / 2
    color: Qt.rgba(theme.colors.surface.r, theme.colors.surface.g, theme.colors.surface.b, 0.92)
    border.width: 1
    border.color: theme.colors.line

    component ZoomButton: Item {
        id: button
        property string symbol
        property string label
        signal activated()
        width: 30
        height: 30
        opacity: enabled ? 1 : 0.35
        Icon { anchors.centerIn: parent; width: 12; height: 12; name: button.symbol; color: theme.colors.ink; weight: "bold"; fallback: button.label }
        MouseArea {
            id: press
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Enums.PointingHandCursor
            onClicked: button.activated()
        }
        ToolTipText { text: button.label; shown: press.containsMouse }
        Accessible.role: Role.Button
        Accessible.name: label
        Accessible.onPressAction: if (enabled) activated()
    }
    component Divider: Rectangle { width: 1; height: 14; anchors.verticalCenter: parent.verticalCenter; color: theme.colors.line }

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        ZoomButton {
            objectName: "atlasShowEveryone"
            symbol: "arrow.up.left.and.arrow.down.right"
            label: controls.t("Show everyone")
            onActivated: controls.state.showEveryone()
        }
        ZoomButton {
            objectName: "atlasGoHome"
            symbol: "house"
            label: controls.t("place|Home")
            onActivated: controls.home()
        }
        Divider {}
        ZoomButton {
            objectName: "atlasZoomOut"
            width: 28
            symbol: "minus"
            label: controls.t("Zoom out")
            enabled: controls.state.canZoomOut
            onActivated: controls.state.zoomStep(-1)
        }
        Divider {}
        ZoomButton {
            objectName: "atlasZoomIn"
            width: 28
            symbol: "plus"
            label: controls.t("Zoom in")
            enabled: controls.state.canZoomIn
            onActivated: controls.state.zoomStep(1)
        }
    }
}
