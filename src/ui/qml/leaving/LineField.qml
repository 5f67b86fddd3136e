import QtQuick

// One line to type in a rounded border, with a grey placeholder while empty. Return ends the
// line (`accepted`); what it does then is the view's.
Rectangle {
    id: field

    property alias text: input.text
    property string placeholder
    readonly property alias input: input
    signal accepted()

    implicitHeight: Math.max(input.implicitHeight, 18) + 14
    radius: 6
    color: theme.colors.background
    border.width: 1
    border.color: input.activeFocus ? theme.colors.primary : theme.colors.line

    TextInput {
        id: input
        objectName: field.objectName + "Input"
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: field.width - 16
        clip: true
        selectByMouse: true
        font: theme.font(15, "regular")
        color: theme.colors.ink
        onAccepted: field.accepted()
        Accessible.name: field.placeholder
    }
    Text {
        anchors.fill: input
        visible: input.text === ""
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        text: field.placeholder
        textFormat: Text.PlainText
        font: theme.font(15, "regular")
        color: theme.colors.inkSecondary
    }
}
