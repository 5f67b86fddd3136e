import QtQuick
import Kobble.Enums

// A heading inside the grid and the app pages: upper case, small and bold, with an optional
// note at the far end in its own case.
Row {
    id: title

    property string text
    property string trailing

    // As wide as its column, so that a right-to-left page starts it at the right edge.
    width: parent ? parent.width : implicitWidth
    topPadding: 4
    spacing: 8

    Text {
        text: title.text.toUpperCase()
        textFormat: Text.PlainText
        color: theme.colors.inkSecondary
        font: theme.font(12, "bold", 0.9)
        Accessible.role: Role.Heading
        Accessible.name: title.text
    }
    Text {
        visible: title.trailing !== ""
        text: title.trailing
        textFormat: Text.PlainText
        color: theme.colors.inkSecondary
        font: theme.font(12, "regular")
    }
}
