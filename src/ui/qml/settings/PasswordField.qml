import QtQuick
import Kobble.Enums
import ".."

// A masked line to type a password in, with its placeholder while it is empty.
Rectangle {
    id: box

    property alias text: input.text
    property alias input: input
    property string placeholder
    signal accepted()
    signal escaped()

    width: 280
    height: 28
    radius: 6
    color: theme.colors.background
    border.width: 1
    border.color: input.activeFocus ? theme.colors.primary : theme.colors.line

    TextInput {
        id: input
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 16
        clip: true
        echoMode: TextInput.Password
        color: theme.colors.ink
        font: theme.font(13, "regular")
        Accessible.role: Role.EditableText
        Accessible.passwordEdit: true
        Accessible.name: box.placeholder
        onAccepted: box.accepted()
        Keys.onEscapePressed: box.escaped()
    }
    Text {
        visible: input.text === ""
        anchors.fill: input
        text: box.placeholder
        textFormat: Text.PlainText
        // A long hint shrinks a little to stay whole on the field's one line.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        color: theme.colors.inkTertiary
        font: theme.font(13, "regular")
    }
}
