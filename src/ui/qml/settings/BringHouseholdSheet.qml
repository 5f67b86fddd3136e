import QtQuick
import "../kit"
import "../panel"
import ".."

// A household brought over from another computer during the first run: export it there, choose
// the file here, or restore a backup this computer lists. Nothing is sent anywhere.
Rectangle {
    id: view

    function t(english, values) { return recoveryModel.text(english, values) }
    readonly property int live: recoveryModel.revision
    readonly property int listed: (live, recoveryModel.backups().length)

    implicitWidth: 560
    implicitHeight: content.height + 56
    color: theme.colors.surface
    focus: true
    Component.onCompleted: recoveryModel.reset()
    Keys.onEscapePressed: if (!recoveryModel.replacing) cancel.clicked()

    Column {
        id: content
        x: 28
        y: 28
        width: parent.width - 56
        spacing: 16

        Text {
            objectName: "bringTitle"
            text: view.t("Bring your household over")
            textFormat: Text.PlainText
            font: theme.font(24, "semibold")
            color: theme.colors.ink
        }
        Text {
            width: parent.width
            wrapMode: Text.Wrap
            text: view.t("On your other computer, open Settings › Backups and choose Export my data…, then choose that file here. Nothing is sent anywhere.")
            textFormat: Text.PlainText
            font: theme.font(15, "regular")
            color: theme.colors.inkSecondary
        }
        TextEdit {
            objectName: "problem"
            visible: text.length > 0
            width: parent.width
            wrapMode: Text.Wrap
            readOnly: true
            selectByMouse: true
            text: (view.live, recoveryModel.message)
            textFormat: TextEdit.PlainText
            font: theme.font(13, "regular")
            color: theme.colors.dangerText
            onTextChanged: if (text.length > 0) panel.announce(text, 90)
        }
        Row {
            spacing: 10
            PillButton {
                objectName: "chooseExport"
                enabled: (view.live, !recoveryModel.replacing)
                look: theme.pill("primary", false)
                reduceMotion: theme.reduceMotion
                text: view.t("Choose an export file…")
                onClicked: recoveryModel.chooseImport()
            }
            PillButton {
                id: cancel
                objectName: "cancel"
                enabled: (view.live, !recoveryModel.replacing)
                look: theme.pill("outlined", false)
                reduceMotion: theme.reduceMotion
                text: view.t("Cancel")
                onClicked: Window.window.close()
            }
        }
        SectionTitle { visible: view.listed > 0; text: view.t("Available backups") }
        BoundedScroll {
            objectName: "bringBackups"
            visible: view.listed > 0
            width: parent.width
            maxHeight: 176
            Repeater {
                model: (view.live, recoveryModel.backups())
                // 46 pt a backup, the card a little shorter so the rows stand apart.
                Item {
                    required property var modelData
                    width: parent.width
                    height: 46
                    RecoveryRow {
                        width: parent.width
                        height: 40
                        backup: parent.modelData
                        disabled: (view.live, recoveryModel.replacing)
                        onRestore: recoveryModel.askRestore(parent.modelData.index)
                    }
                }
            }
        }
        CloudStatusNote {
            objectName: "bringCloud"
            width: parent.width
            source: recoveryModel
            hideWhenUnsupported: true
            lookLabel: view.t("Look in the cloud folder")
        }
        Row {
            objectName: "preparing"
            visible: (view.live, recoveryModel.replacing)
            spacing: 8
            PulseDot { anchors.verticalCenter: parent.verticalCenter }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: view.t("Preparing your household…")
                textFormat: Text.PlainText
                font: theme.font(13, "regular")
                color: theme.colors.inkSecondary
            }
        }
    }

    RecoveryConfirm {}
}
