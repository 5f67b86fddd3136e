import QtQuick
import "../kit"
import "../panel"
import ".."

// The only window a household that cannot be opened shows: what happened, every backup, and the
// ways out: restore one, import an export, or let a waiting restore go. Each ends in a start anew.
Rectangle {
    id: view
    LayoutMirroring.enabled: theme.rightToLeft
    LayoutMirroring.childrenInherit: true

    function t(english, values) { return recoveryModel.text(english, values) }
    readonly property int live: recoveryModel.revision

    implicitWidth: 640
    implicitHeight: 620
    color: theme.colors.surface
    Component.onCompleted: recoveryModel.reset()

    Flickable {
        id: scroll
        objectName: "recoveryScroll"
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: content.height + 28
        boundsBehavior: Flickable.StopAtBounds

        // Tab walks the thirty rows too; the row's card shows whole with the window's margin.
        FollowFocus { flickable: scroll; margin: 28 }

        Column {
            id: content
            x: 28
            y: 28
            width: view.width - 56
            spacing: 18
            bottomPadding: 56

            Row {
                spacing: 10
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    height: 24
                    name: "externaldrive.badge.exclamationmark"
                    color: theme.colors.ink
                }
                Text {
                    objectName: "recoveryTitle"
                    text: view.t("Your household needs a little help")
                    textFormat: Text.PlainText
                    font: theme.font(23, "semibold")
                    color: theme.colors.ink
                }
            }
            Text {
                width: parent.width
                wrapMode: Text.Wrap
                text: view.t("Kobble couldn't open your saved household. Choose a backup or an export to recover it. Your existing data is kept before anything is restored.")
                textFormat: Text.PlainText
                font: theme.font(15, "regular")
                color: theme.colors.inkSecondary
            }
            // The last problem: the window's own note, else the model's.
            TextEdit {
                objectName: "problem"
                readonly property string shown: (view.live, recoveryModel.message.length > 0 ? recoveryModel.message : recoveryModel.storageError)
                // Read out when it changes, but not the problem the window opened with.
                onShownChanged: if (shown.length > 0) panel.announce(shown, 90)
                visible: shown.length > 0
                width: parent.width
                wrapMode: Text.Wrap
                readOnly: true
                selectByMouse: true
                text: shown
                textFormat: TextEdit.PlainText
                font: theme.font(13, "regular")
                color: theme.colors.dangerText
            }
            SectionTitle { text: view.t("Available backups") }
            Text {
                objectName: "noBackups"
                visible: (view.live, recoveryModel.backups().length === 0)
                width: parent.width
                wrapMode: Text.Wrap
                text: view.t("No backups are available here. You can import an “Export my data” file from another computer, or contact support for help.")
                textFormat: Text.PlainText
                font: theme.font(14, "regular")
                color: theme.colors.inkSecondary
            }
            Column {
                width: parent.width
                spacing: 8
                Repeater {
                    model: (view.live, recoveryModel.backups())
                    RecoveryRow {
                        required property var modelData
                        width: parent.width
                        backup: modelData
                        disabled: (view.live, recoveryModel.replacing)
                        onRestore: recoveryModel.askRestore(modelData.index)
                    }
                }
            }
            Row {
                spacing: 12
                PillButton {
                    objectName: "importHousehold"
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: (view.live, !recoveryModel.replacing)
                    look: theme.pill("primary", false)
                    reduceMotion: theme.reduceMotion
                    text: view.t("Import a household…")
                    onClicked: recoveryModel.chooseImport()
                }
                // Open while a household is being put in place too.
                TextLink {
                    objectName: "contactSupport"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: recoveryModel.hasSupport
                    text: view.t("Contact support")
                    font: theme.font(14, "regular")
                    onActivated: recoveryModel.contactSupport()
                }
            }
            Column {
                visible: (view.live, recoveryModel.restorePending)
                width: parent.width
                spacing: 6
                PillButton {
                    objectName: "keepCurrent"
                    enabled: (view.live, !recoveryModel.replacing)
                    look: theme.pill("outlined", false)
                    reduceMotion: theme.reduceMotion
                    text: view.t("Keep current household")
                    onClicked: recoveryModel.keepCurrent()
                }
                Text {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: view.t("Cancel the pending restore and restart with your preserved household. Kobble checks it again; if it can't open, recovery stays available.")
                    textFormat: Text.PlainText
                    font: theme.font(13, "regular")
                    color: theme.colors.inkSecondary
                }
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
    }

    RecoveryConfirm {}
}
