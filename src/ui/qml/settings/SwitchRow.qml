import QtQuick
import "../kit"

// A row whose control is the application's switch on one flag of the settings.
SettingsRow {
    id: row

    required property string field

    PetToggle {
        objectName: "switch-" + row.field
        checked: (settingsModel.revision, settingsModel.value(row.field) === true)
        Accessible.name: row.title
        onToggled: (on) => settingsModel.set(row.field, on)
    }
}
