import QtQuick
import ".."
import "../helpers"
import "../kit"
import "../settings"

// The focus app: the running session's card, else the form that starts one; whether a pet works
// beside the user; and the focus helper's options (its length among them).
Column {
    id: focus

    readonly property bool running: { helpersApp.revision; return helpersApp.focus().running }

    objectName: "focusApp"
    spacing: 14

    FocusRunningCard {}
    Rectangle {
        objectName: "focusStart"
        visible: !focus.running
        width: focus.width
        height: start.implicitHeight + 28
        radius: 16
        color: theme.colors.focusFill
        Column {
            id: start
            x: 14
            y: 14
            width: parent.width - 28
            spacing: 10
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                text: panel.text("What are you focusing on?")
                textFormat: Text.PlainText
                font: theme.font(16, "semibold")
                color: theme.colors.ink
            }
            Row {
                width: parent.width
                spacing: 8
                TextBox {
                    id: task
                    objectName: "focusTask"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - startButton.width - 8
                    placeholder: panel.text("Write the intro")
                    Accessible.name: panel.text("What you're focusing on")
                    onSubmitted: focus.begin()
                }
                PillButton {
                    id: startButton
                    objectName: "startFocus"
                    anchors.verticalCenter: parent.verticalCenter
                    look: theme.pill("primary", true)
                    reduceMotion: theme.reduceMotion
                    text: panel.text("Start")
                    onClicked: focus.begin()
                }
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                text: panel.text("Non-urgent helpers wait until it ends.")
                textFormat: Text.PlainText
                font: theme.font(12, "regular")
                color: theme.colors.inkSecondary
            }
        }
    }
    SettingsRow {
        objectName: "workBeside"
        width: focus.width
        title: panel.text("Work beside me")
        subtitle: panel.text("During a focus or study session a pet works at its own little desk on the window in front. It rests when you step away, and never says how long.")
        PetToggle {
            objectName: "workBesideSwitch"
            checked: { helpersApp.revision; return helpersApp.workBeside() }
            Accessible.name: panel.text("Work beside me")
            onToggled: (on) => helpersApp.setWorkBeside(on)
        }
    }
    HelperOptionsContent {
        width: focus.width
        helper: "focus"
        inApp: true
    }

    // The text exactly as typed, blank too: the model names a blank session.
    function begin() {
        helpersApp.startFocus(task.text)
        task.text = ""
    }
}
