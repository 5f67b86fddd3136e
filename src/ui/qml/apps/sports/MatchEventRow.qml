import QtQuick
import Kobble.Enums
import "../../panel"

// One goal or card: the minute, its symbol, the words and the side's code, on a light surface or
// on the dark match backdrop.
Row {
    id: eventRow

    // {key, minute, symbol, color, darkColor, words, goal, code}.
    required property var event
    property bool onDark: false

    readonly property color secondary: onDark ? "#B9E6CB" : theme.colors.inkSecondary
    readonly property string markColor: onDark ? event.darkColor : event.color

    objectName: "event:" + event.key
    spacing: 8
    Accessible.role: Role.StaticText
    Accessible.name: event.minute + " " + event.words + ", " + event.code

    Text {
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        text: eventRow.event.minute
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignRight
        font: theme.font(12, "semibold")
        color: eventRow.secondary
    }
    Item {
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 12
        Icon {
            objectName: "eventSymbol"
            anchors.centerIn: parent
            width: 12
            height: 12
            name: eventRow.event.symbol
            color: eventRow.markColor === "ink" ? theme.colors.ink : eventRow.markColor
        }
    }
    Text {
        objectName: "eventWords"
        anchors.verticalCenter: parent.verticalCenter
        text: eventRow.event.words
        textFormat: Text.PlainText
        maximumLineCount: 1
        font: theme.font(13, eventRow.event.goal ? "semibold" : "regular")
        color: eventRow.onDark ? "white" : theme.colors.ink
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: eventRow.event.code
        textFormat: Text.PlainText
        font: theme.font(11, "semibold")
        color: eventRow.secondary
    }
}
