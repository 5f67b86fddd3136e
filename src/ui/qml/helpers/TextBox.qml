import QtQuick

// A rounded box around text to type, one line or several, with a grey placeholder while empty.
Rectangle {
    id: box

    property alias text: input.text
    property string placeholder
    property bool multiLine: false
    signal edited(string text)
    // Return in a one-line box.
    signal submitted()

    implicitHeight: Math.max(input.implicitHeight, 18) + 14
    radius: 6
    color: theme.colors.background
    border.width: 1
    border.color: input.activeFocus ? theme.colors.primary : theme.colors.line

    TextEdit {
        id: input
        objectName: box.objectName + "Input"
        x: 8
        y: 7
        width: box.width - 16
        wrapMode: box.multiLine ? TextEdit.Wrap : TextEdit.NoWrap
        textFormat: TextEdit.PlainText
        selectByMouse: true
        clip: true
        font: theme.font(14, "regular")
        color: theme.colors.ink
        // One line takes no line breaks: Return adds nothing.
        Keys.onReturnPressed: (event) => {
            event.accepted = !box.multiLine
            if (!box.multiLine) box.submitted()
        }
        onTextChanged: box.edited(text)
        Accessible.name: box.placeholder
    }
    Text {
        x: 8
        y: 7
        width: box.width - 16
        elide: Text.ElideRight
        visible: input.text === ""
        text: box.placeholder
        textFormat: Text.PlainText
        font: theme.font(14, "regular")
        color: theme.colors.inkSecondary
    }
}
