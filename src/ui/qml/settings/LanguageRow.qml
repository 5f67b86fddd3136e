import QtQuick
import "../kit"
import ".."

// The application's language (`pets` false) or the pets': the globe menu of the offered
// languages, stored for the next start, and while a change waits for it, the way to start again now.
SettingsRow {
    id: row

    property bool pets: false
    property string choice: settingsModel.language(pets)
    property bool pendingRelaunch: false
    property string idle: ""
    readonly property var options: settingsModel.languages(pets)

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
        LanguageMenu {
            objectName: row.pets ? "petLanguage" : "appLanguage"
            anchors.verticalCenter: parent.verticalCenter
            opensDown: true
            label: row.title
            title: (row.options.find(o => o.value === row.choice) || row.options[0]).label
            // "System default" (or "Same as the app"), a divider, then every language.
            items: [row.options[0], {divider: true}].concat(row.options.slice(1))
            onChosen: (value) => {
                if (value === row.choice || !settingsModel.chooseLanguage(row.pets, value)) return
                row.choice = value
                row.pendingRelaunch = true
            }
        }
    }
}
