import QtQuick
import Kobble.Enums
import ".."
import "../kit"
import "../social"

// One note of a conversation: the user's own on the trailing side with how it went, the friend's
// on the leading side. An own note that was not sent can be sent again from here.
Column {
    id: bubble

    // {id, mine, text, stamp, state, label, value}
    required property var note
    readonly property var retry: notesScreen.retryRunner(note.id)
    readonly property bool notSent: note.mine && note.state === "notSent"

    objectName: "noteBubble-" + note.id
    spacing: 2
    Accessible.role: Role.StaticText
    Accessible.name: note.label
    Accessible.description: note.value

    Rectangle {
        objectName: "bubbleBox"
        anchors.right: bubble.note.mine ? parent.right : undefined
        anchors.left: bubble.note.mine ? undefined : parent.left
        width: Math.min(300, words.implicitWidth + 22)
        height: words.height + 14
        radius: 14
        color: bubble.note.mine ? theme.colors.selectedFill : theme.colors.surface
        border.width: bubble.notSent ? 1.5 : 1
        border.color: bubble.notSent ? theme.colors.danger : theme.colors.line
        TextEdit {
            id: words
            x: 11
            y: 7
            width: Math.min(implicitWidth, 300 - 22)
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            text: bubble.note.text
            textFormat: TextEdit.PlainText
            color: theme.colors.ink
            font: theme.font(14, "regular")
        }
    }
    Row {
        anchors.right: bubble.note.mine ? parent.right : undefined
        anchors.left: bubble.note.mine ? undefined : parent.left
        spacing: 6
        Text {
            objectName: "bubbleStamp"
            anchors.verticalCenter: parent.verticalCenter
            text: bubble.note.stamp
            textFormat: Text.PlainText
            color: theme.colors.inkSecondary
            font: theme.font(11, "regular")
        }
        Text {
            objectName: "bubbleState"
            visible: bubble.note.mine && text !== ""
            anchors.verticalCenter: parent.verticalCenter
            text: bubble.note.value
            textFormat: Text.PlainText
            color: bubble.notSent ? theme.colors.dangerText : theme.colors.inkSecondary
            font: theme.font(11, bubble.notSent ? "semibold" : "medium")
        }
        SendButton {
            objectName: "tryAgain"
            visible: bubble.notSent
            runner: bubble.retry
            idle: panel.text("Try again")
            symbol: "arrow.clockwise"
            kind: "outlined"
            onRun: notesScreen.resend(bubble.note.id)
        }
    }
    OutcomeLine {
        visible: bubble.notSent
        width: parent.width
        outcome: bubble.retry.working ? null : bubble.retry.outcome
        onRetry: bubble.retry.retry()
        onClosed: bubble.retry.close()
    }
}
