import QtQuick
import ".."

// The household's home display: the map, "Every display" and what the choice means.
Column {
    id: picker

    property var displays: []
    property var selection: null
    signal chosen(var choice)

    readonly property bool everywhere: selection === null || selection === undefined || selection === ""

    spacing: 8

    DisplayMap {
        objectName: "displayMap"
        width: parent.width
        height: 116
        displays: picker.displays
        selection: picker.selection
        onChosen: choice => picker.chosen(choice)
    }
    Row {
        width: parent.width
        spacing: 10
        PillButton {
            id: every
            objectName: "everyDisplay"
            reduceMotion: theme.reduceMotion
            look: theme.pill(picker.everywhere ? "primary" : "outlined", true)
            text: panel.text("Every display")
            Accessible.selected: picker.everywhere
            onClicked: picker.chosen(null)
        }
        Text {
            objectName: "displaySummary"
            width: parent.width - every.width - 10
            anchors.verticalCenter: every.verticalCenter
            text: theme.homeDisplaySummary(picker.everywhere ? null : picker.selection, picker.displays)
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: theme.colors.inkSecondary
            font: theme.font(12, "regular")
        }
    }
}
