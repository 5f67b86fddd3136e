import QtQuick
import Kobble.Enums

// A heading of a settings pane or card, read as one by a screen reader.
Text {
    textFormat: Text.PlainText
    font: theme.font(17, "semibold")
    color: theme.colors.ink
    Accessible.role: Role.Heading
    Accessible.name: text
}
