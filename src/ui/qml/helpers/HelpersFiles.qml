import QtQuick
import ".."
import "../kit"
import "../panel"
import "../settings"

// Files and the computer: catching downloads as they finish, catching new screenshots from the
// one folder the user picks, and sitting up with the computer while work arrives.
Column {
    id: files

    readonly property var page: { helpersApp.revision; return helpersApp.files() }
    readonly property bool watching: page.folder !== ""

    objectName: "helpersFiles"
    width: parent ? parent.width : 0

    SettingsRow {
        objectName: "fetchDownloads"
        width: files.width
        title: panel.text("Fetch downloads")
        subtitle: panel.text("A pet that is free catches a download the moment it finishes and holds it up for 30 minutes, so you can drag it where it goes. It only points at the file: it never moves or deletes it, and it opens it only when you double-click it.")
        PetToggle {
            objectName: "fetchDownloadsSwitch"
            checked: files.page.fetchDownloads
            Accessible.name: panel.text("Fetch downloads")
            onToggled: (on) => helpersApp.setFetchDownloads(on)
        }
    }
    Divider {}
    SettingsRow {
        objectName: "fetchScreenshots"
        width: files.width
        title: panel.text("Fetch screenshots")
        subtitle: files.watching
                  ? panel.text("Watching {folder} for new screenshots and screen recordings.", {folder: files.page.folder})
                  : panel.text("Choose the folder your screenshots go to (usually the Desktop) and pets catch each new one. Only that folder is watched, only for new screenshots.")
        Column {
            spacing: 6
            PillButton {
                objectName: "chooseFolder"
                x: LayoutMirroring.enabled ? 0 : parent.width - width
                look: theme.pill("outlined", true)
                reduceMotion: theme.reduceMotion
                text: files.watching ? panel.text("Change…") : panel.text("Choose folder…")
                onClicked: helpersApp.pickScreenshotsFolder()
            }
            PillButton {
                objectName: "stopFolder"
                x: LayoutMirroring.enabled ? 0 : parent.width - width
                visible: files.watching
                look: theme.pill("quiet", true)
                reduceMotion: theme.reduceMotion
                text: panel.text("Stop")
                onClicked: helpersApp.clearScreenshotsFolder()
            }
        }
    }
    Divider {}
    SettingsRow {
        objectName: "sitUp"
        width: files.width
        title: panel.text("Sit up with the computer")
        subtitle: panel.text("While a download arrives or an AI agent works, the computer is kept from sleeping and a pet sits up with it. It lets go when the work ends, and sooner on a low battery, a hot computer or power saver mode. A closed lid still sleeps.")
        PetToggle {
            objectName: "sitUpSwitch"
            checked: files.page.sitUp
            Accessible.name: panel.text("Sit up with the computer")
            onToggled: (on) => helpersApp.setSitUp(on)
        }
    }
}
