import QtQuick

// A relationship ("besties", "beef") as a chip in its own colours; `words` says it otherwise.
Chip {
    property string label
    property string words // shown instead of the label
    readonly property var colors: theme.relationship(label)

    text: words !== "" ? words : label
    bg: colors.bg
    fg: colors.fg
    size: 13
}
