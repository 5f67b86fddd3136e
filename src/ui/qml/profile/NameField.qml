import QtQuick

// The rename field: a rounded box around one line of text, its placeholder "Name".
Rectangle {
    id: field

    property alias text: input.text
    property real textSize: 24
    signal accepted()

    function focusText() { input.forceActiveFocus() }

    baselineOffset: input.y + input.baselineOffset
    width: 220
    height: input.implicitHeight + 12
    radius: 6
    color: theme.colors.background
    border.width: 1
    border.color: input.activeFocus ? theme.colors.primary : theme.colors.line

    TextInput {
        id: input
        objectName: "nameInput"
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 16
        clip: true
        color: theme.colors.ink
        font: theme.font(field.textSize, "semibold")
        onAccepted: field.accepted()
    }
    Text {
        visible: input.text === ""
        anchors.fill: input
        horizontalAlignment: Text.AlignLeft
        text: panel.text("Name")
        textFormat: Text.PlainText
        color: theme.colors.inkTertiary
        font: theme.font(field.textSize, "semibold")
    }
}
