import QtQuick
import Kobble.Enums

// One numbered step of moving to a new computer.
Row {
    id: step

    property int number
    property string text

    width: parent ? parent.width : 0
    spacing: 10
    Accessible.role: Role.StaticText
    Accessible.name: panel.number(number) + ". " + text

    Rectangle {
        width: 22
        height: 22
        radius: 11
        color: theme.colors.primary
        Text {
            anchors.centerIn: parent
            text: panel.number(step.number)
            textFormat: Text.PlainText
            font: theme.font(12, "bold")
            color: theme.colors.onPrimary
        }
    }
    Text {
        width: step.width - 32
        text: step.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: theme.font(14, "regular")
        color: theme.colors.ink
    }
}
