import QtQuick
import Kobble.Enums

// Three dots bobbing one after the other: the pet is still typing.
Rectangle {
    id: bubble

    property bool up: false

    objectName: "typingBubble"
    height: 29
    radius: 14
    color: theme.colors.softFill
    Accessible.role: Role.StaticText
    Accessible.name: phones.text("Typing…")
    Component.onCompleted: up = true

    Row {
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Repeater {
            model: 3
            Rectangle {
                id: dot
                required property int index
                width: 7
                height: 7
                radius: 3.5
                color: theme.colors.inkSecondary
                property real shift: 2
                transform: Translate { y: dot.shift }
                SequentialAnimation on shift {
                    running: bubble.up
                    loops: Animation.Infinite
                    PauseAnimation { duration: 150 * dot.index }
                    NumberAnimation { from: 2; to: -3; duration: 450; easing.type: Easing.InOutQuad }
                    NumberAnimation { from: -3; to: 2; duration: 450; easing.type: Easing.InOutQuad }
                }
            }
        }
    }
}
