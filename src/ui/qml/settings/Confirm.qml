import QtQuick
import QtQuick.Templates as T
import ".."

// A question before a step that cannot be undone: its title, what will happen, and a button that
// names it beside "Cancel". It shows while `asking`; a button or Escape gives the answer, and the
// owner stops asking.
T.Popup {
    id: confirm

    property string title
    property string message
    property string confirmLabel
    property bool asking: false
    signal answered(bool yes)

    onAskingChanged: asking ? open() : close()

    parent: T.Overlay.overlay
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 3 : 0
    width: 420
    // A template popup takes no height from its content by itself: without this its card is not drawn.
    implicitHeight: contentHeight + topPadding + bottomPadding
    modal: true
    closePolicy: T.Popup.CloseOnEscape
    padding: 22
    // Escape: the same as "Cancel".
    onClosed: if (asking) answered(false)

    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.25) }
    background: Rectangle { radius: 16; color: theme.colors.surface; border.color: theme.colors.line }
    contentItem: Column {
        spacing: 12
        Text {
            width: confirm.availableWidth
            text: confirm.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: theme.font(17, "semibold")
            color: theme.colors.ink
        }
        Text {
            width: confirm.availableWidth
            text: confirm.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: theme.font(14, "regular")
            color: theme.colors.inkSecondary
        }
        Row {
            anchors.right: parent.right
            spacing: 10
            PillButton {
                objectName: "confirmCancel"
                look: theme.pill("secondary", true)
                reduceMotion: theme.reduceMotion
                text: settingsModel.text("Cancel")
                onClicked: confirm.answered(false)
            }
            PillButton {
                objectName: "confirmYes"
                look: theme.pill("primary", true)
                reduceMotion: theme.reduceMotion
                text: confirm.confirmLabel
                onClicked: confirm.answered(true)
            }
        }
    }
}
