import QtQuick

// The ring round a control the keyboard reached, in the colour of the pills' own ring. It follows
// the focus of the item it stands in unless told when to show.
Rectangle {
    objectName: "focusRing"
    property real gap: 3
    visible: parent ? parent.activeFocus : false
    x: -gap
    y: -gap
    width: parent ? parent.width + 2 * gap : 0
    height: parent ? parent.height + 2 * gap : 0
    radius: 8
    color: "transparent"
    border.width: 2
    border.color: theme.colors.primary
    Accessible.ignored: true
}
