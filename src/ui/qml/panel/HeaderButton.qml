import QtQuick
import Kobble.Enums
import "../kit"

// A round button of the home page's header: a symbol on a soft disc, a dot when something waits.
// Tab stops on it; Space and Return press it.
Rectangle {
    id: button

    property string symbol
    property bool filled: false
    property bool dot: false
    property string label
    property string help
    signal activated()

    width: 36
    height: 36
    radius: 18
    color: filled ? theme.colors.selectedFill : theme.colors.segmentTrack
    scale: press.pressed && !theme.reduceMotion ? 0.93 : 1

    activeFocusOnTab: true
    Keys.onSpacePressed: activated()
    Keys.onReturnPressed: activated()
    Keys.onEnterPressed: activated()
    FocusRing { radius: button.radius + 3 }

    Icon {
        anchors.centerIn: parent
        width: 18
        height: 18
        name: button.symbol
        color: theme.colors.ink
        fallback: button.label
    }
    Rectangle {
        visible: button.dot
        x: parent.width - 9 - 3 + 3
        y: -3 + 3
        width: 9
        height: 9
        radius: 4.5
        color: theme.colors.primary
    }
    MouseArea {
        id: press
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Enums.PointingHandCursor
        onClicked: button.activated()
    }
    ToolTipText { text: button.help; shown: press.containsMouse }

    Accessible.role: Role.Button
    Accessible.name: label
    Accessible.description: help
    Accessible.focusable: true
    Accessible.onPressAction: activated()
}
