import QtQuick

// A label on a capsule, always on one line and as wide as its text.
Rectangle {
    id: chip

    property string text
    property color bg: theme.colors.softFill
    property color fg: theme.colors.ink
    property real size: 13

    implicitWidth: label.implicitWidth + 20
    implicitHeight: label.implicitHeight + 8
    width: implicitWidth
    height: implicitHeight
    radius: height / 2
    color: bg

    Text {
        id: label
        anchors.centerIn: parent
        text: chip.text
        textFormat: Text.PlainText
        maximumLineCount: 1
        color: chip.fg
        font: theme.font(chip.size, "medium")
    }
}
