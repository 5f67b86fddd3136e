import QtQuick
import Kobble.Enums
import QtQuick.Templates as T
import "../kit"
import "../panel"
import ".."

// The Backups tab: moving to a new computer (export here, import there), making, listing and
// restoring backups, and the daily backup. A restore or an import asks first, then Kobble starts
// again to put the household in place.
Column {
    id: pane

    function t(english, values) { return settingsModel.text(english, values) }
    readonly property int live: backupsModel.revision

    topPadding: 8
    spacing: 22
    Component.onCompleted: backupsModel.reset()

    Rectangle {
        width: parent.width
        height: header.implicitHeight + 32
        radius: 16
        color: theme.colors.softFill
        Column {
            id: header
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 6
            PaneHeading { text: pane.t("Backups & moving computers") }
            Text {
                width: parent.width
                wrapMode: Text.Wrap
                text: pane.t("Each computer keeps its own household. Kobble doesn't sync between computers: your pets, memories and settings live on this computer, and so do its backups. To move to another computer, export here and import there.")
                textFormat: Text.PlainText
                font: theme.font(15, "regular")
                color: theme.colors.ink
            }
        }
    }

    Column {
        width: parent.width
        spacing: 12
        SectionTitle { text: pane.t("Moving to a new computer") }
        MoveStep { number: 1; text: pane.t("On this computer, choose Export my data… and save the file. Take it to the new computer on a USB drive, by email or through your cloud folder.") }
        MoveStep { number: 2; text: pane.t("On the new computer, install Kobble, open Settings › Backups there, choose Import a household… and pick the file.") }
        MoveStep { number: 3; text: pane.t("Kobble restarts with your pets, memories and settings. Permissions like Calendar are asked again, and folders you picked need picking again.") }
        Row {
            topPadding: 2
            spacing: 8
            PillButton {
                objectName: "exportData"
                look: theme.pill("outlined", true)
                reduceMotion: theme.reduceMotion
                text: pane.t("Export my data…")
                onClicked: backupsModel.exportData()
            }
            PillButton {
                id: importButton
                objectName: "importHousehold"
                enabled: (pane.live, !backupsModel.replacing)
                look: theme.pill("outlined", true)
                reduceMotion: theme.reduceMotion
                text: pane.t("Import a household…")
                onClicked: backupsModel.chooseImport()
                // Without a file chooser on the desktop the exports found nearby are offered.
                Connections {
                    target: backupsModel
                    function onExportsListed() {
                        importList.choices = backupsModel.importChoices()
                        importList.open()
                    }
                }
                T.Popup {
                    id: importList
                    property var choices: []
                    y: importButton.height + 4
                    width: 360
                    padding: 6
                    background: Rectangle { radius: 12; color: theme.colors.menuFill; border.color: theme.colors.menuBorder }
                    contentItem: Column {
                        Text {
                            objectName: "noExports"
                            visible: importList.choices.length === 0
                            width: importList.width - 12
                            padding: 8
                            wrapMode: Text.Wrap
                            text: pane.t("No household export in your Documents or Downloads folder. Put the file there, then try again.")
                            textFormat: Text.PlainText
                            font: theme.font(13, "regular")
                            color: theme.colors.inkSecondary
                        }
                        Repeater {
                            model: importList.choices
                            Rectangle {
                                required property var modelData
                                required property int index
                                objectName: "exportFile-" + index
                                function pick() {
                                    importList.close()
                                    backupsModel.askImport(modelData.value)
                                }
                                activeFocusOnTab: true
                                Keys.onSpacePressed: pick()
                                Keys.onReturnPressed: pick()
                                Keys.onEnterPressed: pick()
                                Accessible.role: Role.Button
                                Accessible.name: modelData.label
                                Accessible.focusable: true
                                Accessible.onPressAction: pick()
                                FocusRing { radius: 11 }
                                width: importList.width - 12
                                height: 30
                                radius: 8
                                color: fileArea.containsMouse || activeFocus ? theme.colors.selectedFill : "transparent"
                                Text {
                                    x: 8
                                    width: parent.width - 16
                                    anchors.verticalCenter: parent.verticalCenter
                                    elide: Text.ElideMiddle
                                    text: parent.modelData.label
                                    textFormat: Text.PlainText
                                    font: theme.font(13, "regular")
                                    color: theme.colors.ink
                                }
                                MouseArea {
                                    id: fileArea
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    onClicked: parent.pick()
                                }
                            }
                        }
                    }
                }
            }
        }
        Text {
            objectName: "exportNote"
            visible: (pane.live, backupsModel.exportNote.length > 0)
            width: parent.width
            wrapMode: Text.Wrap
            text: (pane.live, backupsModel.exportNote)
            textFormat: Text.PlainText
            font: theme.font(13, "regular")
            color: theme.colors.inkSecondary
            onTextChanged: function(text) { if (text.length > 0) panel.announce(text, 90) }
        }
    }

    Column {
        width: parent.width
        spacing: 10
        SectionTitle { text: pane.t("Backups") }
        Text {
            width: parent.width
            wrapMode: Text.Wrap
            text: pane.t("A copy is made the first time Kobble opens each day, and the last 7 are kept on this computer. Restore… puts one back; what you have now is kept as a backup first.")
            textFormat: Text.PlainText
            font: theme.font(14, "regular")
            color: theme.colors.inkSecondary
        }
        AsyncButton {
            id: backupNow
            objectName: "backupNow"
            look: theme.pill("outlined", true)
            text: pane.t("Back up now")
            onRun: backupsModel.backupNow()
            // It runs until the backup it asked for is made, or was not.
            Connections {
                target: backupsModel
                function onChanged() { if (!backupsModel.backingUp) backupNow.finish() }
            }
        }
        SwitchRow { title: pane.t("Back up every day"); field: "dailyBackups" }
        Text {
            objectName: "noBackups"
            visible: (pane.live, backupsModel.backups().length === 0)
            text: pane.t("No backups yet.")
            textFormat: Text.PlainText
            font: theme.font(13, "regular")
            color: theme.colors.inkSecondary
        }
        Column {
            objectName: "backupRows"
            width: parent.width
            spacing: 4
            Repeater {
                model: (pane.live, backupsModel.backups())
                Item {
                    required property var modelData
                    objectName: "backup-" + modelData.index
                    width: parent.width
                    height: 32
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 10
                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 16
                            height: 16
                            name: parent.parent.modelData.inCloud ? "cloud" : "externaldrive"
                            color: theme.colors.inkSecondary
                            Accessible.role: Role.Graphic
                            Accessible.name: parent.parent.modelData.inCloud ? pane.t("In the cloud folder") : pane.t("On this computer")
                        }
                        Icon {
                            visible: parent.parent.modelData.encrypted
                            anchors.verticalCenter: parent.verticalCenter
                            width: 12
                            height: 12
                            name: "lock.fill"
                            color: theme.colors.inkSecondary
                            Accessible.role: Role.Graphic
                            Accessible.name: pane.t("Protected with a password")
                        }
                        Text { text: parent.parent.modelData.date; textFormat: Text.PlainText; font: theme.font(13, "regular"); color: theme.colors.ink }
                        Text { text: parent.parent.modelData.size; textFormat: Text.PlainText; font: theme.font(12, "regular"); color: theme.colors.inkSecondary }
                    }
                    PillButton {
                        objectName: "restore"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        enabled: (pane.live, !backupsModel.replacing)
                        look: theme.pill("quiet", true)
                        reduceMotion: theme.reduceMotion
                        text: pane.t("Restore…")
                        Accessible.description: parent.modelData.date
                        onClicked: backupsModel.askRestore(parent.modelData.index)
                    }
                }
            }
        }
    }

    ProtectionSection { width: parent.width }

    CloudSection { width: parent.width }

    Text {
        objectName: "backupsMessage"
        visible: (pane.live, backupsModel.message.length > 0)
        width: parent.width
        wrapMode: Text.Wrap
        text: (pane.live, backupsModel.message)
        textFormat: Text.PlainText
        font: theme.font(13, "regular")
        color: theme.colors.inkSecondary
        // Read out when it changes: the same note twice is told once.
        onTextChanged: function(text) { if (text.length > 0) panel.announce(text, 90) }
    }

    Confirm {
        id: confirmation
        readonly property string kind: (pane.live, backupsModel.confirming)
        asking: kind.length > 0
        readonly property var texts: ({
            "import": [pane.t("Replace your household?"),
                       pane.t("The household in this file replaces the one here (pets, memories and settings). A backup of what you have now is made first.")
                           + (backupsModel.importNote.length > 0 ? " " + backupsModel.importNote : ""),
                       pane.t("Import and restart")],
            "restore": [pane.t("Restore this backup?"),
                        pane.t("Your household goes back to how it was then. What you have now is kept as a backup first."),
                        pane.t("Restore and restart")],
            "protectionOff": [pane.t("Turn off password protection?"),
                              pane.t("New backups and exports won't be locked. Backups that are already protected stay protected and still need the password."),
                              pane.t("Turn off protection")],
            "removeUnprotected": [pane.t("Remove the backups that aren't protected?"),
                                  pane.t("The protected backups stay. This can't be undone."),
                                  pane.t("Remove them")]
        })
        readonly property var shown: texts[kind] || ["", "", ""]
        title: shown[0]
        message: shown[1]
        confirmLabel: shown[2]
        onAnswered: (yes) => backupsModel.answer(yes)
    }
}
