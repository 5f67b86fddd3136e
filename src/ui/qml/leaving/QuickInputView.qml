import QtQuick
import ".."

// What the user is about to focus on: Start, or Return, starts one focus run and closes the
// window. The field takes the Return it hears, so one press never starts two runs.
Rectangle {
    id: view

    property bool started: false
    function submit() {
        if (view.started) return
        view.started = true
        quickInput.submit(field.text)
    }

    objectName: "quickInputView"
    implicitWidth: 420
    implicitHeight: content.implicitHeight + 40
    color: theme.colors.surface
    LayoutMirroring.enabled: theme.rightToLeft
    LayoutMirroring.childrenInherit: true
    // Return starts from anywhere in the window; in the field the field hears it first.
    Keys.onReturnPressed: view.submit()
    Keys.onEnterPressed: view.submit()

    Column {
        id: content
        x: 20
        y: 20
        width: parent.width - 40
        spacing: 12

        Text { width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: quickInput.text("What are you focusing on?"); textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(18, "semibold") }
        LineField {
            id: field
            objectName: "task"
            width: parent.width
            placeholder: quickInput.text("Write the intro")
            onAccepted: view.submit()
            Component.onCompleted: input.forceActiveFocus()
        }
        Item {
            width: parent.width
            height: Math.max(hint.implicitHeight, start.implicitHeight)
            Text { id: hint; anchors.left: parent.left; anchors.right: start.left; anchors.rightMargin: 12; anchors.verticalCenter: parent.verticalCenter; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: quickInput.text("Non-urgent helpers wait until it ends."); textFormat: Text.PlainText; color: theme.colors.inkSecondary; font: theme.font(12, "regular") }
            PillButton {
                id: start
                objectName: "start"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                look: theme.pill("primary", true)
                reduceMotion: theme.reduceMotion
                text: quickInput.text("Start")
                onClicked: view.submit()
            }
        }
    }
}
