import QtQuick
import Kobble.Enums
import ".."

// Shown while this version is retired: the pets wait at home until the user updates. The
// window closes by itself when a later check allows the version again.
Rectangle {
    id: view
    LayoutMirroring.enabled: theme.rightToLeft
    LayoutMirroring.childrenInherit: true

    // The version policy's own words, when it has some.
    property var message
    // Once Download was pressed: the page, which a desktop without a browser cannot open (and one
    // whose opener finds none never says so), written out.
    property string downloadPage
    property bool downloadOpened: false

    function t(english, values) { return settingsModel.text(english, values) }

    implicitWidth: 440
    implicitHeight: 420
    color: theme.colors.background
    Accessible.role: Role.Pane

    Column {
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 14

        Image {
            objectName: "portrait"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 88
            height: 88
            sourceSize: Qt.size(88 * Screen.devicePixelRatio, 88 * Screen.devicePixelRatio)
            // Asked again whenever the household may have changed.
            source: "image://portrait/" + settingsModel.revision
            cache: false
            Accessible.ignored: true
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: view.t("Time to update")
            textFormat: Text.PlainText
            font: theme.font(24, "semibold")
            color: theme.colors.ink
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: view.t("This version of {app} has been retired, so your pets are waiting at home. Update to bring them back. Everything they remember is kept.", {app: "Kobble"})
            textFormat: Text.PlainText
            font: theme.font(14, "regular")
            color: theme.colors.inkSecondary
        }
        Rectangle {
            objectName: "policyMessage"
            visible: typeof view.message === "string" && view.message.length > 0
            width: parent.width
            height: messageText.implicitHeight + 20
            radius: 10
            color: theme.colors.infoFill
            Text {
                id: messageText
                x: 10
                y: 10
                width: parent.width - 20
                wrapMode: Text.Wrap
                text: typeof view.message === "string" ? view.message : ""
                textFormat: Text.PlainText
                font: theme.font(13, "regular")
                color: theme.colors.ink
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            PillButton {
                objectName: "quit"
                look: theme.pill("secondary", false)
                reduceMotion: theme.reduceMotion
                text: view.t("Quit")
                onClicked: panel.quit()
            }
            PillButton {
                objectName: "download"
                visible: settingsModel.page("download").length > 0
                look: theme.pill("secondary", false)
                reduceMotion: theme.reduceMotion
                text: view.t("Download")
                onClicked: {
                    view.downloadPage = settingsModel.page("download")
                    view.downloadOpened = Qt.openUrlExternally(view.downloadPage)
                }
            }
        }
        Text {
            objectName: "downloadHelp"
            visible: view.downloadPage !== ""
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: view.downloadOpened ? view.t("If no browser opens, get the update at:")
                                      : view.t("No browser could open the page. Get the update at:")
            textFormat: Text.PlainText
            font: theme.font(13, "regular")
            color: theme.colors.inkSecondary
        }
        // Selectable, so the address can be copied into a browser on another computer.
        TextEdit {
            objectName: "downloadPage"
            visible: view.downloadPage !== ""
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAnywhere
            readOnly: true
            selectByMouse: true
            text: view.downloadPage
            textFormat: TextEdit.PlainText
            font: theme.font(13, "semibold")
            color: theme.colors.ink
            selectionColor: theme.colors.selectedFill
            selectedTextColor: theme.colors.ink
        }
    }
}
