import QtQuick
import "../kit"
import ".."

// "Finish setting up": one card per permission the chosen helpers still wait for, each asking
// for it or putting it off; it empties itself as they are granted or put off.
Rectangle {
    id: view
    LayoutMirroring.enabled: theme.rightToLeft
    LayoutMirroring.childrenInherit: true

    function t(english, values) { return settingsModel.text(english, values) }
    readonly property var pending: (settingsModel.revision, settingsModel.permissions(true))

    implicitWidth: 520
    implicitHeight: 440
    color: theme.colors.surface

    Column {
        x: 24
        y: 24
        width: parent.width - 48
        spacing: 12

        Text { text: view.t("Finish setting up"); textFormat: Text.PlainText; font: theme.font(24, "semibold"); color: theme.colors.ink }
        Text {
            width: parent.width
            wrapMode: Text.Wrap
            text: view.t("Some helpers you picked are waiting for a permission. Everything stays on this computer.")
            textFormat: Text.PlainText
            font: theme.font(14, "regular")
            color: theme.colors.inkSecondary
        }
        Text {
            objectName: "allSet"
            visible: view.pending.length === 0
            text: "✓ " + view.t("All set. Nothing is waiting.")
            textFormat: Text.PlainText
            font: theme.font(15, "semibold")
            color: theme.colors.toggleOn
        }
        Repeater {
            model: view.pending
            Rectangle {
                id: card
                required property var modelData
                readonly property bool denied: modelData.status === "denied"
                objectName: "need-" + modelData.id
                width: parent.width
                height: Math.max(texts.implicitHeight, buttons.implicitHeight) + 24
                radius: 12
                color: theme.colors.softFill
                Column {
                    id: texts
                    x: 14
                    y: 12
                    width: parent.width - buttons.width - 40
                    spacing: 2
                    Text { text: card.modelData.title; textFormat: Text.PlainText; font: theme.font(15, "semibold"); color: theme.colors.ink }
                    Text { width: parent.width; wrapMode: Text.Wrap; text: card.modelData.why; textFormat: Text.PlainText; font: theme.font(12, "regular"); color: theme.colors.inkSecondary }
                    Text {
                        objectName: "turnedOff"
                        visible: card.denied
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: view.t("Turned off in your system's settings. Turn it on there.")
                        textFormat: Text.PlainText
                        font: theme.font(12, "regular")
                        color: theme.colors.warmInk
                    }
                }
                Column {
                    id: buttons
                    anchors.right: parent.right
                    anchors.rightMargin: 14
                    y: 12
                    spacing: 6
                    PillButton {
                        objectName: "allow"
                        anchors.right: parent.right
                        look: theme.pill("primary", true)
                        reduceMotion: theme.reduceMotion
                        text: card.denied || card.modelData.id === "downloads" || card.modelData.id === "focus"
                              ? view.t("Open settings") : view.t("Allow")
                        onClicked: settingsModel.requestPermission(card.modelData.id)
                    }
                    TextLink {
                        objectName: "notNow"
                        anchors.right: parent.right
                        text: view.t("Not now")
                        font: theme.font(12, "regular")
                        onActivated: settingsModel.dismissPermission(card.modelData.id)
                    }
                }
            }
        }
    }
}
