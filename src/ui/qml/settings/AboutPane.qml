import QtQuick
import "../kit"
import ".."

// The About tab: the name and version, new content waiting, how to update, where to find help and
// the notices, and the diagnostics to send after an unexpected end.
Column {
    id: pane

    function t(english, values) { return settingsModel.text(english, values) }
    function open(path) {
        const page = settingsModel.page(path)
        if (page.length > 0) Qt.openUrlExternally(page)
    }

    // The notices unfolded; folded again whenever the tab is shown.
    property bool showLicences: false
    property string diagnosticsNote: ""

    topPadding: 8
    spacing: 20

    Column {
        spacing: 2
        Text { text: "Kobble"; textFormat: Text.PlainText; font: theme.font(28, "semibold"); color: theme.colors.ink }
        Text { objectName: "versionLine"; text: settingsModel.version; textFormat: Text.PlainText; font: theme.font(14, "regular"); color: theme.colors.inkSecondary }
    }
    Column {
        objectName: "packsSection"
        readonly property string packs: settingsModel.packsLine()
        readonly property bool waiting: settingsModel.packsChanged()
        readonly property string forged: settingsModel.forgedPacksLine()
        visible: packs.length > 0 || waiting || forged.length > 0
        width: parent.width
        spacing: 8
        PaneHeading { text: pane.t("New pets and outfits") }
        Text {
            objectName: "packsLine"
            visible: parent.packs.length > 0
            width: parent.width
            wrapMode: Text.Wrap
            text: parent.packs
            textFormat: Text.PlainText
            font: theme.font(14, "regular")
            color: theme.colors.inkSecondary
        }
        Text {
            objectName: "packsForged"
            visible: parent.forged.length > 0
            width: parent.width
            wrapMode: Text.Wrap
            text: parent.forged
            textFormat: Text.PlainText
            font: theme.font(14, "regular")
            color: theme.colors.ink
        }
        Row {
            visible: parent.waiting
            spacing: 10
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: pane.t("Something new is ready. It arrives the next time Kobble opens.")
                textFormat: Text.PlainText
                font: theme.font(14, "regular")
                color: theme.colors.ink
            }
            PillButton {
                objectName: "packsRestart"
                look: theme.pill("secondary", true)
                reduceMotion: theme.reduceMotion
                text: pane.t("Restart now")
                onClicked: settingsModel.relaunch()
            }
        }
    }
    Column {
        width: parent.width
        spacing: 8
        PaneHeading { text: pane.t("Updates") }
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
        width: parent.width
        spacing: 8
        PaneHeading { text: pane.t("Help") }
        Row {
            spacing: 10
            PillButton {
                objectName: "support"
                visible: settingsModel.page("support").length > 0
                look: theme.pill("outlined", true)
                reduceMotion: theme.reduceMotion
                text: pane.t("Support")
                onClicked: pane.open("support")
            }
            PillButton {
                objectName: "privacyPolicy"
                visible: settingsModel.page("privacy").length > 0
                look: theme.pill("outlined", true)
                reduceMotion: theme.reduceMotion
                text: pane.t("Privacy policy")
                onClicked: pane.open("privacy")
            }
            PillButton {
                objectName: "licences"
                look: theme.pill("outlined", true)
                reduceMotion: theme.reduceMotion
                text: pane.t("Licenses")
                onClicked: pane.showLicences = !pane.showLicences
            }
        }
        TextEdit {
            objectName: "licenceText"
            visible: pane.showLicences && text.length > 0
            width: parent.width
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            // Read again each time it unfolds.
            text: pane.showLicences ? settingsModel.licences() : ""
            font.family: "monospace"
            font.pixelSize: 12
            color: theme.colors.inkSecondary
            selectionColor: theme.colors.selectedFill
        }
        TextLink {
            objectName: "ratesAttribution"
            text: pane.t("Rates By Exchange Rate API")
            font: theme.font(12, "regular")
            onActivated: Qt.openUrlExternally("https://www.exchangerate-api.com")
        }
    }
    Column {
        width: parent.width
        spacing: 8
        PaneHeading { text: pane.t("Diagnostics") }
        Text {
            objectName: "unexpectedEnd"
            readonly property string notice: settingsModel.unexpectedNotice()
            visible: notice.length > 0
            width: parent.width
            wrapMode: Text.Wrap
            text: notice
            textFormat: Text.PlainText
            font: theme.font(14, "regular")
            color: theme.colors.ink
        }
        Text {
            width: parent.width
            wrapMode: Text.Wrap
            text: pane.t("A short log of what the pets did and any crash lines, kept on this computer. Nothing is sent; the file goes into your Documents folder for you to send.")
            textFormat: Text.PlainText
            font: theme.font(14, "regular")
            color: theme.colors.inkSecondary
        }
        Row {
            spacing: 10
            PillButton {
                objectName: "exportDiagnostics"
                look: theme.pill("outlined", true)
                reduceMotion: theme.reduceMotion
                text: pane.t("Export diagnostics…")
                onClicked: settingsModel.exportDiagnostics()
                Connections {
                    target: settingsModel
                    function onDiagnosticsExported(note) { pane.diagnosticsNote = note }
                }
            }
            PillButton {
                objectName: "showDiagnostics"
                look: theme.pill("quiet", true)
                reduceMotion: theme.reduceMotion
                text: pane.t("Show in file manager")
                onClicked: settingsModel.showDiagnostics()
            }
        }
        Text {
            objectName: "diagnosticsNote"
            visible: pane.diagnosticsNote.length > 0
            width: parent.width
            wrapMode: Text.Wrap
            text: pane.diagnosticsNote
            textFormat: Text.PlainText
            font: theme.font(13, "regular")
            color: theme.colors.inkSecondary
        }
    }
}
