import QtQuick
import Kobble.Enums

// A one-line field with a rounded border and its placeholder, for a room code or a short note.
// The owner keeps what is typed (`edited`) and says what it holds (`text`).
Rectangle {
    id: field

    property string text
    property string placeholder
    // What screen readers call the field, when the placeholder does not say it.
    property string label: placeholder
    property int maximumLength: 400
    readonly property alias input: input
    signal edited(string text)
    signal accepted()

    implicitHeight: input.height + 14
    radius: 8
    color: theme.colors.surface
    border.width: 1
    border.color: input.activeFocus ? theme.colors.primary : theme.colors.line
    opacity: enabled ? 1 : 0.55

    TextInput {
        id: input
        objectName: field.objectName + "Input"
        x: 10
        width: parent.width - 20
        // As tall as the placeholder too, whose script may need a taller line than the field's face.
        height: Math.max(implicitHeight, hint.implicitHeight)
        anchors.verticalCenter: parent.verticalCenter
        clip: true
        text: field.text
        maximumLength: field.maximumLength
        color: theme.colors.ink
        font: theme.font(14, "regular")
        horizontalAlignment: TextInput.AlignLeft
        Accessible.role: Role.EditableText
        Accessible.name: field.label
        onTextEdited: field.edited(text)
        onAccepted: field.accepted()
        Text {
            id: hint
            visible: input.text === ""
            anchors.fill: parent
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignLeft
            text: field.placeholder
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: theme.colors.inkTertiary
            font: theme.font(14, "regular")
        }
    }
}
