import QtQuick
import Kobble.Enums
import "../panel"

// A choice among a few values: a capsule with a check mark while it is chosen. The chip keeps no
// state; its caller decides what a click means. A press shrinks it a little, unless the desktop
// asks for less motion.
Rectangle {
    id: chip

    property string label
    property bool selected: false
    signal clicked()

    implicitWidth: row.implicitWidth + 28
    implicitHeight: Math.max(36, row.implicitHeight + 12)
    width: implicitWidth
    height: implicitHeight
    radius: height / 2
    color: selected ? theme.colors.selectedFill : theme.colors.surface
    border.width: 2
    border.color: selected ? theme.colors.ink : theme.colors.line
    scale: press.pressed && !theme.reduceMotion ? 0.96 : 1
    Behavior on scale { enabled: !theme.reduceMotion; NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }
    Behavior on color { enabled: !theme.reduceMotion; ColorAnimation { duration: 160; easing.type: Easing.OutQuad } }

    Accessible.role: Role.Button
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: chip.clicked()

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        // The check mark grows in from its centre and fades, and goes the same way.
        Icon {
            visible: opacity > 0
            anchors.verticalCenter: parent.verticalCenter
            width: 11
            height: 11
            name: "checkmark"
            weight: "bold"
            color: theme.colors.ink
            opacity: chip.selected ? 1 : 0
            scale: chip.selected ? 1 : 0
            Behavior on opacity { enabled: !theme.reduceMotion; NumberAnimation { duration: 160; easing.type: Easing.OutQuad } }
            Behavior on scale { enabled: !theme.reduceMotion; NumberAnimation { duration: 160; easing.type: Easing.OutQuad } }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.label
            textFormat: Text.PlainText
            font: theme.font(15, chip.selected ? "semibold" : "regular")
            color: theme.colors.ink
        }
    }
    MouseArea {
        id: press
        anchors.fill: parent
        onClicked: chip.clicked()
    }
}
