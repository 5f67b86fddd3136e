import QtQuick
import Kobble.Enums
import ".."
import "../panel"

// A tinted box inside a page that says something is informational, went wrong or went well, with
// a button to try again when its owner offers one, and a second choice beside it when it names
// one (`otherTitle`). It has no close of its own.
Rectangle {
    id: notice

    property string tone: "info" // "info", "error" or "success"
    property string text
    property string actionTitle
    property bool canRetry: false
    property string otherTitle
    signal retry()
    signal other()

    readonly property bool failed: tone === "error"
    readonly property bool succeeded: tone === "success"
    readonly property color toneColor: failed ? theme.colors.danger : succeeded ? theme.colors.toggleOn : theme.colors.mintDark

    implicitHeight: Math.max(words.implicitHeight, again.visible ? again.height : 0, 18) + 24
    // The first of the buttons, which the words end before.
    readonly property Item firstButton: other.visible ? other : again
    height: implicitHeight
    radius: 12
    color: tone === "info" ? theme.colors.infoFill
                           : Qt.rgba(toneColor.r, toneColor.g, toneColor.b, failed ? 0.12 : 0.14)
    Accessible.role: Role.Grouping

    Icon {
        id: mark
        objectName: "noticeSymbol"
        // Anchored, not placed, so that a right-to-left page mirrors the row.
        anchors.left: parent.left
        anchors.leftMargin: 12
        y: 12
        width: 15
        height: 15
        name: notice.failed ? "exclamationmark.triangle.fill" : notice.succeeded ? "checkmark.circle.fill" : "info.circle.fill"
        color: notice.toneColor
    }
    Text {
        id: words
        anchors.left: mark.right
        anchors.leftMargin: 10
        anchors.right: notice.firstButton.visible ? notice.firstButton.left : parent.right
        anchors.rightMargin: notice.firstButton.visible ? 10 : 12
        y: 12
        text: notice.text
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        color: theme.colors.ink
        font: theme.font(13, "regular")
    }
    PillButton {
        id: other
        objectName: "noticeOther"
        visible: notice.otherTitle !== ""
        anchors.right: again.visible ? again.left : parent.right
        anchors.rightMargin: again.visible ? 8 : 12
        y: 12
        reduceMotion: theme.reduceMotion
        look: theme.pill("outlined", true)
        text: notice.otherTitle
        onClicked: notice.other()
    }
    PillButton {
        id: again
        objectName: "noticeRetry"
        visible: notice.canRetry
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 12
        reduceMotion: theme.reduceMotion
        look: theme.pill("outlined", true)
        text: notice.actionTitle !== "" ? notice.actionTitle : panel.text("Try again")
        onClicked: notice.retry()
    }
}
