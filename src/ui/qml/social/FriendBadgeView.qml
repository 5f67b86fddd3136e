import QtQuick

// A friend household's round badge: its initial on the colour of its slot. Decoration only: the
// household's name stands beside it.
Rectangle {
    id: badge

    // {id, displayName} of the friend household.
    required property var friend
    property real size: 28

    readonly property var look: { social.revision; return social.badge(friend.id || "", friend.displayName || "") }

    width: size
    height: size
    radius: size / 2
    color: look.hex
    Accessible.ignored: true

    Text {
        anchors.centerIn: parent
        text: badge.look.initial
        textFormat: Text.PlainText
        color: badge.look.inkHex
        font: theme.font(0.42 * badge.size, "bold")
    }
    Rectangle { // the edge, drawn inside it
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(0, 0, 0, 0.15)
    }
}
