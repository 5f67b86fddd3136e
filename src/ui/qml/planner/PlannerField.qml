import QtQuick
import Kobble.Enums

// A rounded box around one line of the user's text, its placeholder shown while it is empty.
Rectangle {
    id: field

    property string text
    property string placeholder
    // The width that shows the whole placeholder.
    readonly property real placeholderWidth: hint.implicitWidth + 16
    signal edited(string text)
    signal accepted()

    function focusText() { input.forceActiveFocus() }

    width: 200
    height: input.implicitHeight + 12
    radius: 6
    color: theme.colors.background
    border.width: 1
    border.color: input.activeFocus ? theme.colors.primary : theme.colors.line
    Accessible.role: Role.EditableText
    Accessible.name: field.placeholder

    TextInput {
        id: input
        objectName: field.objectName + "Input"
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 16
        clip: true
        text: field.text
        color: theme.colors.ink
        font: theme.font(13, "regular")
        horizontalAlignment: TextInput.AlignLeft
        onTextEdited: field.edited(text)
        onAccepted: field.accepted()
    }
    Text {
        id: hint
        visible: input.text === ""
        anchors.fill: input
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        text: field.placeholder
        textFormat: Text.PlainText
        color: theme.colors.inkTertiary
        font: theme.font(13, "regular")
    }
}
