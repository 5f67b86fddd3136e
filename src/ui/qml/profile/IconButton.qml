import QtQuick
import Kobble.Enums
import "../panel"

// A plain button of one of our icons, with its name as tooltip and for the screen reader.
Item {
    id: button

    property string name
    property string tip
    signal pressed()

    width: 30
    height: 30
    opacity: enabled ? 1 : 0.35
    Accessible.role: Role.Button
    Accessible.name: tip
    Accessible.onPressAction: if (enabled) button.pressed()

    Icon { anchors.centerIn: parent; width: 20; height: 20; name: button.name; color: theme.colors.inkSecondary }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Enums.PointingHandCursor
        onClicked: button.pressed()
    }
    ToolTipText { text: button.tip; shown: mouse.containsMouse }
}
