import QtQuick
import Kobble.Enums

// A window's or sheet's section heading: upper case, semibold, a little spaced out.
Text {
    textFormat: Text.PlainText
    color: theme.colors.inkSecondary
    font: {
        const f = theme.font(13, "semibold", 1)
        f.capitalization = Font.AllUppercase
        return f
    }
    Accessible.role: Role.Heading
    Accessible.name: text
}
