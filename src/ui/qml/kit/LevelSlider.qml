import QtQuick
import Kobble.Enums

// A level between `from` and `to` on a thin track, filled from the reading start up to its round
// handle. A press on the track takes the handle there and a drag carries it; with the keyboard's
// focus the arrows move it a tenth at a time. `moved` tells each level the user chose; `value`
// stays the owner's, and the handle shows the chosen level until the owner's value follows.
//
// Ours rather than the templates' slider: that module's plugin and types cost every window that
// shows one some megabytes.
Item {
    id: slider

    property real from: 0
    property real to: 1
    property real value: 0
    // The level shown: the user's while they move it, else the owner's.
    readonly property real level: from + position * (to - from)
    readonly property real position: chosen ? held : fraction(value)
    readonly property real visualPosition: mirrored ? 1 - position : position
    readonly property bool pressed: drag.pressed
    readonly property bool mirrored: LayoutMirroring.enabled

    property real held: 0
    property bool chosen: false

    signal moved(real value)

    activeFocusOnTab: true
    implicitWidth: 180
    implicitHeight: 24

    function fraction(of) {
        return to > from ? Math.max(0, Math.min(1, (of - from) / (to - from))) : 0
    }
    function choose(at) {
        const next = Math.max(0, Math.min(1, at))
        if (chosen && next === held) return
        held = next
        chosen = true
        moved(from + next * (to - from))
    }
    // The handle's centre under `x`, reading direction taken into account.
    function positionAt(x) {
        const along = (x - handle.width / 2) / Math.max(1, width - handle.width)
        return mirrored ? 1 - along : along
    }
    onValueChanged: if (!pressed) chosen = false

    Keys.onPressed: (event) => {
        const forward = event.key === Enums.Key_Right || event.key === Enums.Key_Up
        const back = event.key === Enums.Key_Left || event.key === Enums.Key_Down
        if (!forward && !back) return
        const flipped = mirrored && (event.key === Enums.Key_Right || event.key === Enums.Key_Left)
        choose(position + (forward !== flipped ? 0.1 : -0.1))
        event.accepted = true
    }

    Accessible.role: Role.Slider
    Accessible.focusable: true
    FocusRing { radius: 12 }

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 4
        radius: 2
        color: theme.colors.track
        Rectangle { anchors.left: parent.left; width: slider.position * parent.width; height: parent.height; radius: 2; color: theme.colors.primary }
    }
    Rectangle {
        id: handle
        x: slider.visualPosition * (slider.width - width)
        anchors.verticalCenter: parent.verticalCenter
        width: 18
        height: 18
        radius: 9
        color: "white"
        border.color: theme.colors.line
    }
    MouseArea {
        id: drag
        anchors.fill: parent
        preventStealing: true
        onPressed: (mouse) => {
            slider.forceActiveFocus(Enums.MouseFocusReason)
            slider.choose(slider.positionAt(mouse.x))
        }
        onPositionChanged: (mouse) => slider.choose(slider.positionAt(mouse.x))
    }
}
