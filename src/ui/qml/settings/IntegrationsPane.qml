import QtQuick
import ".."

// The Integrations tab: the hot keys, then ready text for coding agents and the shell, then the
// links other launchers can open.
Column {
    id: pane

    function t(english, values) { return settingsModel.text(english, values) }

    topPadding: 8
    spacing: 22

    Card {
        objectName: "hotkeysCard"
        title: pane.t("Hotkeys")
        subtitle: pane.t("Work from any app. Each runs with the keys shown; the arrow puts it back to the default.")
        Repeater {
            model: (settingsModel.revision, settingsModel.hotkeys())
            Item {
                required property var modelData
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
                    visible: parent.modelData.taken
                    anchors.right: keysBox.left
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    text: pane.t("Taken by another app")
                    textFormat: Text.PlainText
                    font: theme.font(12, "regular")
                    color: theme.colors.danger
                }
                Rectangle {
                    id: keysBox
                    anchors.right: reset.left
                    anchors.rightMargin: 8
                    width: 130
                    height: 28
                    radius: 8
                    color: theme.colors.surface
                    border.color: theme.colors.line
                    Text {
                        objectName: "keys"
                        anchors.centerIn: parent
                        text: parent.parent.modelData.keys
                        textFormat: Text.PlainText
                        font: theme.font(13, "semibold")
                        color: theme.colors.ink
                    }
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
        objectName: "agentCard"
        title: pane.t("AI agent")
        subtitle: pane.t("Your agent tells the pets when it needs you, finishes or fails. Paste one of these into your agent's settings; Kobble never edits other apps' files.")
        Repeater {
            model: settingsModel.snippets("agent")
            CodeBox { required property var modelData; caption: modelData.caption; code: modelData.text }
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
