import QtQuick
import Kobble.Enums

// One option of a radio group: the round mark, filled while chosen, and its label.
Item {
    id: choice

    property string label
    property bool chosen: false
    property int size: 13
    signal picked()

    implicitHeight: 24
    opacity: enabled ? 1 : 0.5
    Accessible.role: Role.RadioButton
    Accessible.name: label
    Accessible.checked: chosen
    Accessible.onPressAction: if (enabled) picked()

    Rectangle {
        id: mark
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 18
        height: 18
        radius: 9
        color: "transparent"
        border.width: 2
        border.color: choice.chosen ? theme.colors.primary : theme.colors.line
        Rectangle {
            visible: choice.chosen
            anchors.centerIn: parent
            width: 8
            height: 8
            radius: 4
            color: theme.colors.primary
        }
    }
    Text {
        anchors.left: mark.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: choice.label
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        color: theme.colors.ink
        font: theme.font(choice.size, "regular")
    }
    MouseArea {
        anchors.fill: parent
        enabled: choice.enabled
        onClicked: choice.picked()
    }
}
