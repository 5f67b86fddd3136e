import QtQuick

// A heading of a settings pane or card, read as one by a screen reader.
Text {
    textFormat: Text.PlainText
    font: theme.font(17, "semibold")
    color: theme.colors.ink
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
