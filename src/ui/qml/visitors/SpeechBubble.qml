import QtQuick

// A pet's line in a white bubble whose tail points down at the speaker.
Item {
    id: bubble

    property string text

    implicitWidth: Math.min(label.implicitWidth + 28, 320)
    implicitHeight: label.implicitHeight + 20 + 8

    Rectangle {
        id: body
        width: parent.width
        height: parent.height - 8
        radius: 14
        color: "white"
        border.width: 2
        border.color: theme.colors.bubbleInk
        Text {
            id: label
            x: 14
            y: 10
            width: Math.min(implicitWidth, 292)
            wrapMode: Text.Wrap
            text: bubble.text
            textFormat: Text.PlainText
            color: theme.colors.bubbleInk
            font: theme.font(14, "medium")
        }
    }
    Rectangle { // the tail
        x: body.width / 2 - 7
        y: body.height - 8
        width: 14
        height: 14
        rotation: 45
        color: "white"
        border.width: 2
        border.color: theme.colors.bubbleInk
        z: -1
    }
}
