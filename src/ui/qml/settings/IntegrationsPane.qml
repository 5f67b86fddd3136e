import QtQuick
import Kobble.Enums
import Kobble.Settings
import "../kit"
import ".."

// The Integrations tab: the hot keys, then ready text for coding agents and the shell, then the
// links other launchers can open.
Column {
    id: pane

    function t(english, values) { return settingsModel.text(english, values) }

    // "Send a test" was pressed while the tab is shown.
    property bool tested: false
    // Why the last test shows nothing; empty when it went.
    property string testRefused: ""
    // Until when quiet hours hold the last test; empty when it went at once.
    property string testHeld: ""

    topPadding: 8
    spacing: 22

    Card {
        objectName: "hotkeysCard"
        title: pane.t("Hotkeys")
        subtitle: (settingsModel.revision, settingsModel.hotkeysSubtitle())
        Repeater {
            // Made once: a delegate rebuilt under its own key handler would be gone when it returns.
            model: settingsModel.hotkeys()
            Item {
                required property var modelData
                required property int index
                readonly property var live: (settingsModel.revision, settingsModel.hotkeys()[index])
                objectName: "hotkey-" + modelData.id
                width: parent.width
                height: 28
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: parent.modelData.title
                    textFormat: Text.PlainText
                    font: theme.font(14, "regular")
                    color: theme.colors.ink
                }
                Text {
                    objectName: "taken"
                    visible: parent.live.taken && !refusal.visible
                    anchors.right: keysBox.left
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    text: pane.t("Taken by another app")
                    textFormat: Text.PlainText
                    font: theme.font(12, "regular")
                    color: theme.colors.dangerText
                }
                Rectangle {
                    id: keysBox
                    readonly property bool off: parent.live.keys === settingsModel.text("Off")
                    anchors.right: reset.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: 130
                    height: 28
                    radius: 8
                    color: recorder.recording ? Qt.rgba(theme.colors.primary.r, theme.colors.primary.g, theme.colors.primary.b, 0.12)
                                              : theme.colors.surface
                    border.color: recorder.recording ? theme.colors.primary : theme.colors.line
                    Text {
                        objectName: "keys"
                        anchors.centerIn: parent
                        text: recorder.recording ? pane.t("Type keys…") : parent.parent.live.keys
                        textFormat: Text.PlainText
                        font: theme.font(13, "semibold")
                        color: keysBox.off && !recorder.recording ? theme.colors.inkSecondary : theme.colors.ink
                    }
                    KeyRecorder {
                        id: recorder
                        objectName: "recorder"
                        anchors.fill: parent
                        Accessible.role: Role.Button
                        Accessible.name: pane.t("Hotkey for {action}", {action: parent.parent.modelData.title})
                        Accessible.description: parent.parent.live.keys
                        onRecordingChanged: if (recording) refusal.text = ""
                        onTyped: (keysym, key, modifiers) => {
                            const refused = settingsModel.recordHotkey(parent.parent.modelData.id, keysym, key, modifiers)
                            refusal.text = refused
                            if (refused === "") recording = false
                        }
                        onCleared: settingsModel.switchOffHotkey(parent.parent.modelData.id)
                        FocusRing { radius: 11 }
                    }
                }
                Text {
                    id: refusal
                    objectName: "refusal"
                    visible: text.length > 0
                    anchors.right: keysBox.left
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    font: theme.font(12, "regular")
                    color: theme.colors.dangerText
                }
                PillButton {
                    id: reset
                    objectName: "reset"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    look: theme.pill("quiet", true)
                    reduceMotion: theme.reduceMotion
                    text: "↺"
                    Accessible.name: pane.t("Reset {action}", {action: parent.modelData.title})
                    onClicked: settingsModel.resetHotkey(parent.modelData.id)
                }
            }
        }
    }
    Card {
        objectName: "actionsCard"
        title: pane.t("Ready-made actions")
        subtitle: pane.t("These actions are ready with no setup. Run them as kobble verbs from a terminal, a launcher or a keyboard shortcut of your desktop, or through Kobble's D-Bus interface.")
        Flow {
            objectName: "actionChips"
            width: parent.width
            spacing: 8
            Repeater {
                model: settingsModel.actionNames()
                Chip { required property string modelData; text: modelData; bg: theme.colors.surface; size: 14 }
            }
        }
        CodeBox { caption: pane.t("Every verb and its options:"); code: "kobble help" }
    }
    Card {
        objectName: "holdCard"
        title: pane.t("Hold what you copied")
        subtitle: (settingsModel.revision, settingsModel.holdKeys().length > 0
                   ? pane.t("Copy text or a file in any app, then press {keys} or run kobble hold-copied, and a free pet holds it. To bind it to other keys, add a shortcut in your desktop's keyboard settings that runs that command.", {keys: settingsModel.holdKeys()})
                   : pane.t("Copy text or a file in any app, then run kobble hold-copied, and a free pet holds it. To bind it to keys, add a shortcut in your desktop's keyboard settings that runs that command."))
        PillButton {
            objectName: "keyboardSettings"
            look: theme.pill("secondary", true)
            reduceMotion: theme.reduceMotion
            text: pane.t("Open keyboard settings")
            onClicked: settingsModel.openKeyboardSettings()
        }
    }
    Card {
        objectName: "agentCard"
        title: pane.t("AI agent")
        subtitle: pane.t("Your agent tells the pets when it needs you, finishes or fails. Paste one of these into your agent's settings; Kobble never edits other apps' files.")
        Repeater {
            model: settingsModel.snippets("agent")
            CodeBox { required property var modelData; caption: modelData.caption; code: modelData.text }
        }
        Row {
            spacing: 10
            PillButton {
                objectName: "sendTest"
                look: theme.pill("secondary", true)
                reduceMotion: theme.reduceMotion
                // It stays pressable: each press sends the test again.
                text: !pane.tested || pane.testRefused !== "" ? pane.t("Send a test")
                      : pane.testHeld !== "" ? pane.testHeld : pane.t("Sent")
                onClicked: {
                    const answer = settingsModel.sendAgentTest()
                    pane.testRefused = answer.refused
                    pane.testHeld = answer.held
                    pane.tested = true
                }
            }
            PillButton {
                objectName: "agentOptions"
                look: theme.pill("secondary", true)
                reduceMotion: theme.reduceMotion
                text: pane.t("Options…")
                onClicked: settingsModel.agentOptions()
            }
        }
        Text {
            objectName: "testRefused"
            visible: pane.testRefused !== ""
            width: parent.width
            text: pane.testRefused
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: theme.font(12, "regular")
            color: theme.colors.dangerText
        }
    }
    Card {
        objectName: "shellCard"
        title: pane.t("Terminal and scripts")
        subtitle: pane.t("A pet tells you when a long command finishes, or says what your script tells it to.")
        Repeater {
            model: settingsModel.snippets("shell")
            CodeBox { required property var modelData; caption: modelData.caption; code: modelData.text }
        }
    }
    Card {
        title: pane.t("Other apps")
        // Not translated: it names the link scheme and other programs.
        subtitle: "Launchers, keyboard tools and Stream Deck can all run the kobble command or open kobble:// links, so a button or a script can make a pet speak, start focus or hide the pets."
    }
}
