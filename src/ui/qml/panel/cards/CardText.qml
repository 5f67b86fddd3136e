import QtQuick

// A line of a home card: outside or model text, plain, aligned to the reading start.
Text {
    property real size: 13
    property string weight: "regular"
    property bool secondary: false

    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignLeft
    wrapMode: Text.Wrap
    color: secondary ? theme.colors.inkSecondary : theme.colors.ink
    font: theme.font(size, weight)
}
