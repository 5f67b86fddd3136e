import QtQuick
import ".."

// The About tab: the name and version, how to update, and where to find help.
Column {
    id: pane

    function t(english, values) { return settingsModel.text(english, values) }
    function open(path) {
        const page = settingsModel.page(path)
        if (page.length > 0) Qt.openUrlExternally(page)
    }

    topPadding: 8
    spacing: 18

    Column {
        spacing: 2
        Text { text: "Kobble"; font: theme.font(28, "semibold"); color: theme.colors.ink }
        Text { objectName: "versionLine"; text: settingsModel.version; textFormat: Text.PlainText; font: theme.font(14, "regular"); color: theme.colors.inkSecondary }
    }
    Column {
        width: parent.width
        spacing: 8
        Text { text: pane.t("Updates"); font: theme.font(17, "semibold"); color: theme.colors.ink }
        Text {
            width: parent.width
            text: pane.t("To update, download the newest Kobble from our website.")
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            font: theme.font(14, "regular")
            color: theme.colors.inkSecondary
        }
        PillButton {
            objectName: "download"
            visible: settingsModel.page("download").length > 0
            look: theme.pill("outlined", true)
            reduceMotion: theme.reduceMotion
            text: pane.t("Download")
            onClicked: pane.open("download")
        }
    }
    Column {
        visible: settingsModel.page("support").length > 0
        spacing: 8
        Text { text: pane.t("Help"); font: theme.font(17, "semibold"); color: theme.colors.ink }
        Row {
            spacing: 10
            PillButton { look: theme.pill("outlined", true); reduceMotion: theme.reduceMotion; text: pane.t("Support"); onClicked: pane.open("support") }
            PillButton { look: theme.pill("outlined", true); reduceMotion: theme.reduceMotion; text: pane.t("Privacy policy"); onClicked: pane.open("privacy") }
        }
    }
}
