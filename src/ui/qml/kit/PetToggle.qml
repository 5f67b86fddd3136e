import QtQuick
import Kobble.Enums

// The application's on/off switch: its label on the leading side, a pill track with a sliding
// white knob on the trailing side. A click on the label or on the track flips it, and so does Space
// once Tab reached it.
Item {
    id: toggle

    property string text
    property bool checked: false
    property bool reduceMotion: theme.reduceMotion
    signal toggled(bool checked)

    implicitWidth: label.implicitWidth + 16 + track.width
    implicitHeight: Math.max(label.implicitHeight, track.height)

    Accessible.role: Role.CheckBox
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.description: panel.text(checked ? "On" : "Off")
    Accessible.focusable: true
    Accessible.onToggleAction: flip()
    Accessible.onPressAction: flip()

    activeFocusOnTab: true
    Keys.onSpacePressed: flip()

    function flip() {
        checked = !checked
        toggled(checked)
    }

    Text {
        id: label
        objectName: "toggleLabel"
        anchors.left: parent.left
        // A long label wraps beside the track rather than running under it.
        anchors.right: track.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        text: toggle.text
        textFormat: Text.PlainText
        color: theme.colors.ink
        font: theme.font(13, "regular")
        MouseArea { anchors.fill: parent; onClicked: toggle.flip() }
    }
    Rectangle {
        id: track
        objectName: "toggleTrack"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 46
        height: 28
        radius: 14
        color: toggle.checked ? theme.colors.toggleOn : theme.colors.dashLine
        Behavior on color { enabled: !toggle.reduceMotion; ColorAnimation { duration: 150; easing.type: Easing.InOutQuad } }
        Rectangle {
            objectName: "toggleKnob"
            y: 3
            // On, it stands at the trailing end: the left one on a right-to-left page.
            x: toggle.checked !== LayoutMirroring.enabled ? parent.width - width - 3 : 3
            width: 22
            height: 22
            radius: 11
            color: "white"
            Behavior on x { enabled: !toggle.reduceMotion; NumberAnimation { duration: 150; easing.type: Easing.InOutQuad } }
        }
        MouseArea { anchors.fill: parent; onClicked: toggle.flip() }
    }
    FocusRing {}
}
