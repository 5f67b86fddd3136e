import QtQuick
import ".."
import "../kit"
import "../social"

// One conversation with a friend: whether they are on this network now, the notes (the newest 15,
// all 30 after "Load earlier"), and a composer while they can be reached. Showing it, and every
// note that arrives while it shows, marks the thread read.
Column {
    id: page

    // {id, name, tint, reachable, status, placeholder, notes, limitLine}
    required property var thread
    property int shown: 15
    property string draft
    readonly property var all: thread.notes || []
    readonly property int total: all.length

    function send() {
        if (page.thread.reachable && notesScreen.canSend(page.draft)) notesScreen.sendNote(page.draft)
    }

    objectName: "noteThread"
    spacing: 12

    Component.onCompleted: if (thread.id) notesScreen.markRead(thread.id)
    onTotalChanged: {
        if (thread.id) notesScreen.markRead(thread.id)
        Qt.callLater(() => scroll.contentY = Math.max(0, scroll.contentHeight - scroll.height))
    }
    Connections {
        target: notesScreen
        function onSent() { page.draft = "" }
    }

    Item {
        width: parent.width
        height: 30
        PillButton {
            objectName: "threadBack"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            look: theme.pill("quiet", true)
            reduceMotion: theme.reduceMotion
            text: panel.text("Notes")
            onClicked: notesScreen.back()
        }
        Text {
            objectName: "threadTitle"
            anchors.centerIn: parent
            text: page.thread.name || ""
            textFormat: Text.PlainText
            color: page.thread.tint ? page.thread.tint : theme.colors.ink
            font: theme.font(17, "semibold")
        }
    }
    Text {
        objectName: "threadStatus"
        width: parent.width
        horizontalAlignment: Text.AlignLeft
        text: page.thread.status || ""
        textFormat: Text.PlainText
        color: page.thread.reachable ? theme.colors.toggleOn : theme.colors.inkSecondary
        font: theme.font(12, "medium")
    }
    Rectangle {
        width: parent.width
        height: 320
        radius: 14
        color: theme.colors.softFill
        Flickable {
            id: scroll
            anchors.fill: parent
            anchors.margins: 10
            clip: true
            contentHeight: notes.height
            boundsBehavior: Flickable.StopAtBounds
            Component.onCompleted: contentY = Math.max(0, contentHeight - height)
            Column {
                id: notes
                width: scroll.width
                spacing: 8
                PillButton {
                    objectName: "loadEarlier"
                    visible: page.shown < page.total
                    look: theme.pill("quiet", true)
                    reduceMotion: theme.reduceMotion
                    text: panel.text("Load earlier")
                    onClicked: page.shown = Math.min(page.shown + 15, 30)
                }
                Hint {
                    objectName: "noNotes"
                    visible: page.total === 0
                    width: parent.width
                    topPadding: 20
                    bottomPadding: 20
                    text: panel.text("No notes yet. Say hi!")
                }
                Repeater {
                    model: page.all.slice(Math.max(0, page.total - page.shown))
                    NoteBubble {
                        required property var modelData
                        width: notes.width
                        note: modelData
                    }
                }
            }
        }
    }
    Item {
        width: parent.width
        height: Math.max(composer.height, sendNote.height)
        NoteField {
            id: composer
            objectName: "composer"
            anchors.left: parent.left
            anchors.right: sendNote.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            enabled: page.thread.reachable === true
            text: page.draft
            placeholder: page.thread.placeholder || ""
            onEdited: (typed) => {
                page.draft = notesScreen.cut(typed)
                // A cut draft is written back, so the field holds what is kept.
                if (composer.input.text !== page.draft) composer.input.text = page.draft
            }
            onAccepted: page.send()
        }
        SendButton {
            id: sendNote
            objectName: "sendNote"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            runner: notesScreen.send
            source: "send"
            idle: panel.text("Send")
            symbol: "paperplane"
            kind: "primary"
            enabled: !notesScreen.send.working && page.thread.reachable === true && notesScreen.canSend(page.draft)
            onRun: page.send()
        }
    }
    Item {
        visible: page.thread.reachable === true
        width: parent.width
        height: counter.height
        Text {
            id: counter
            objectName: "counter"
            anchors.left: parent.left
            text: { notesScreen.revision; return notesScreen.count(page.draft) + "/140" }
            textFormat: Text.PlainText
            color: theme.colors.inkSecondary
            font: theme.font(11, "regular")
        }
        Text {
            objectName: "threadLimit"
            anchors.right: parent.right
            text: page.thread.limitLine || ""
            textFormat: Text.PlainText
            color: theme.colors.inkSecondary
            font: theme.font(11, "regular")
        }
    }
    OutcomeLine {
        width: parent.width
        outcome: notesScreen.send.working ? null : notesScreen.send.outcome
        onRetry: notesScreen.send.retry()
        onClosed: notesScreen.send.close()
    }
}
