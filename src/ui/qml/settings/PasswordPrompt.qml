import QtQuick
import Kobble.Enums
import ".."

// The backup password asked for: the mode's message and text, one masked field (two for a new
// password) and the buttons. Return presses the first, Escape cancels; nothing typed is kept.
Rectangle {
    id: view

    required property var prompt

    function press(confirmed) { view.prompt.answer(confirmed, first.text, second.text) }

    implicitWidth: 440
    implicitHeight: 320
    color: theme.colors.surface
    focus: true
    Accessible.role: Role.Dialog
    Accessible.name: prompt.message

    Keys.onEscapePressed: press(false)

    Column {
        x: 24
        y: 22
        width: parent.width - 48
        spacing: 12
        Text {
            objectName: "message"
            width: parent.width
            wrapMode: Text.Wrap
            text: view.prompt.message
            textFormat: Text.PlainText
            font: theme.font(17, "semibold")
            color: theme.colors.ink
        }
        Text {
            objectName: "detail"
            width: parent.width
            wrapMode: Text.Wrap
            text: view.prompt.detail
            textFormat: Text.PlainText
            font: theme.font(13, "regular")
            color: theme.colors.inkSecondary
        }
        Column {
            spacing: 8
            PasswordField {
                id: first
                objectName: "first"
                placeholder: view.prompt.firstPlaceholder
                input.KeyNavigation.tab: view.prompt.twice ? second.input : null
                Component.onCompleted: input.forceActiveFocus()
                onAccepted: view.press(true)
                onEscaped: view.press(false)
            }
            PasswordField {
                id: second
                objectName: "second"
                visible: view.prompt.twice
                placeholder: view.prompt.secondPlaceholder
                input.KeyNavigation.tab: first.input
                onAccepted: view.press(true)
                onEscaped: view.press(false)
            }
        }
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        layoutDirection: Enums.RightToLeft
        spacing: 10
        PillButton {
            objectName: "confirm"
            look: theme.pill("primary", false)
            reduceMotion: theme.reduceMotion
            text: view.prompt.button
            onClicked: view.press(true)
        }
        PillButton {
            objectName: "cancel"
            look: theme.pill("secondary", false)
            reduceMotion: theme.reduceMotion
            text: view.prompt.cancel
            onClicked: view.press(false)
        }
    }
}
