import QtQuick

// A tab whose pane is not in this version yet says so, instead of showing an empty page.
Column {
    property string title
    topPadding: 8
    spacing: 6
    Text { text: parent.title; textFormat: Text.PlainText; font: theme.font(17, "semibold"); color: theme.colors.ink }
    Text {
        objectName: "paneComing"
        text: settingsModel.text("Not in this version yet.")
        textFormat: Text.PlainText
        font: theme.font(14, "regular")
        color: theme.colors.inkSecondary
    }
}
