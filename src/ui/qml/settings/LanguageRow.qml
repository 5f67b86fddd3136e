import QtQuick
import ".."

// The application's language (`pets` false) or the pets': a menu of the offered languages,
// stored for the next start, and while a change waits for it, the way to start again now.
SettingsRow {
    id: row

    property bool pets: false
    property string choice: settingsModel.language(pets)
    property bool pendingRelaunch: false
    property string idle: ""

    subtitle: pendingRelaunch ? settingsModel.text("Restart Kobble to switch languages. Your pets and settings stay as they are.") : idle

    Row {
        spacing: 10
        PillButton {
            objectName: "restartNow"
            visible: row.pendingRelaunch
            anchors.verticalCenter: parent.verticalCenter
            look: theme.pill("primary", true)
            reduceMotion: theme.reduceMotion
            text: settingsModel.text("Restart now")
            onClicked: settingsModel.relaunch()
        }
        ChoiceMenu {
            objectName: row.pets ? "petLanguage" : "appLanguage"
            Accessible.name: row.title
            options: settingsModel.languages(row.pets)
            selection: row.choice
            onChosen: (value) => {
                if (value === row.choice || !settingsModel.chooseLanguage(row.pets, value)) return
                row.choice = value
                row.pendingRelaunch = true
            }
        }
    }
}
