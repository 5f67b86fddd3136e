import QtQuick
import Kobble.Enums

// The atlas's search: one line of the user's text in a rounded box, its placeholder shown while
// it is empty, which also names it to assistive technologies.
Rectangle {
    id: field

    property string placeholder
    signal edited(string text)

    height: input.implicitHeight + 14
    radius: 8
    color: theme.colors.background
    border.width: 1
    border.color: input.activeFocus ? theme.colors.primary : theme.colors.line
    Accessible.role: Role.EditableText
    Accessible.name: field.placeholder

    TextInput {
        id: input
        objectName: field.objectName + "Input"
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 20
        clip: true
        color: theme.colors.ink
        font: theme.font(13, "regular")
        onTextEdited: field.edited(text)
    }
    Text {
        visible: input.text === ""
        anchors.fill: input
        verticalAlignment: Text.AlignVCenter
        text: field.placeholder
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: theme.colors.inkTertiary
        font: theme.font(13, "regular")
    }
}
