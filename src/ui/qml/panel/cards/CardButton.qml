import QtQuick
import "../.."

// A compact pill of a home card: "primary" for the main answer, "outlined" for others, "quiet"
// for declining or letting go.
PillButton {
    property string kind: "outlined"
    reduceMotion: theme.reduceMotion
    look: theme.pill(kind, true)
}
