import QtQuick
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

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: chip.clicked()

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Icon {
            visible: chip.selected
            anchors.verticalCenter: parent.verticalCenter
            width: 11
            height: 11
            name: "checkmark"
            weight: "bold"
            color: theme.colors.ink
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
