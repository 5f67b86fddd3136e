import QtQuick
import Kobble.Enums
import "../kit"

// A row whose control is pill segments over one choice of the settings, its options in order.
SettingsRow {
    id: row

    required property string field

    PillSegments {
        objectName: "choice-" + row.field
        // Wider only when a language's labels need it.
        width: Math.max(300, implicitWidth)
        selection: (settingsModel.revision, settingsModel.value(row.field))
        options: settingsModel.options(row.field).map(o => ({value: o.value, label: o.label,
                                                             bg: theme.colors.segmentThumb, fg: theme.colors.ink}))
        Accessible.role: Role.Grouping
        Accessible.name: row.title
        onChosen: (value) => settingsModel.set(row.field, value)
    }
}
