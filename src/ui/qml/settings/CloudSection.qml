import QtQuick
import "../kit"
import "../panel"
import ".."

// Copies of each backup in a folder the user's own sync client keeps in the cloud: the folder, the
// switch (Online mode only) and where the copies stand.
Column {
    id: section

    function t(english, values) { return settingsModel.text(english, values) }
    readonly property int live: backupsModel.revision
    readonly property string status: (live, backupsModel.cloudStatus)

    spacing: 10
    SectionTitle { text: section.t("Cloud copy (optional)") }
    Row {
        spacing: 10
        PillButton {
            objectName: "chooseCloudFolder"
            look: theme.pill("outlined", true)
            reduceMotion: theme.reduceMotion
            text: (section.live, backupsModel.cloudFolder.length > 0) ? section.t("Change folder…") : section.t("Choose a folder…")
            onClicked: backupsModel.chooseCloudFolder()
        }
        Text {
            objectName: "cloudFolder"
            anchors.verticalCenter: parent.verticalCenter
            width: section.width - 160
            elide: Text.ElideMiddle
            text: (section.live, backupsModel.cloudFolder)
            textFormat: Text.PlainText
            font: theme.font(12, "regular")
            color: theme.colors.inkSecondary
        }
    }
    SettingsRow {
        title: section.t("Also keep a copy in the cloud folder (Online mode)")
        PetToggle {
            objectName: "cloudCopies"
            enabled: section.status === "ready" && (section.live, backupsModel.online)
            opacity: enabled ? 1 : 0.5
            checked: (section.live, backupsModel.cloudCopies)
            Accessible.name: parent.parent.title
            onToggled: (on) => backupsModel.setCloudCopies(on)
        }
    }
    CloudStatusNote {
        width: parent.width
        source: backupsModel
        lookLabel: section.t("Look in the cloud folder")
    }
}
