import QtQuick
import Kobble.Enums
import ".."
import "../kit"
import "../panel"
import "../friends"
import "../social"

// The window of one note from a nearby computer: who sent it and what, and the answers: a wave, a
// treat or a preset, a reply to a friend, taking up an invite, blocking and reporting. Its draft
// and runner are this window's own.
Rectangle {
    id: view

    // The note's id.
    required property string note
    readonly property var shown: { nearbyNote.revision; return nearbyNote.note(view.note) }
    // This window's own: a new note's window starts with no outcome.
    readonly property var runner: nearbyNote.runner()
    property string draft
    property var reporting: null

    function sendReply() {
        if (nearbyNote.canSend(view.draft)) nearbyNote.reply(view.runner, view.note, view.draft)
    }

    objectName: "nearbyNoteView"
    width: 420
    implicitHeight: Math.max(420, content.implicitHeight + 40)
    color: theme.colors.surface

    Connections {
        target: nearbyNote
        function onReplied(id) { if (id === view.note) view.draft = "" }
    }

    Text {
        objectName: "noteGone"
        visible: view.shown.gone === true
        x: 20
        y: 20
        width: parent.width - 40
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        text: panel.text("This note is gone (LAN Mode was turned off, or you blocked who sent it).")
        textFormat: Text.PlainText
        color: theme.colors.inkSecondary
        font: theme.font(13, "regular")
    }

    Column {
        id: content
        visible: view.shown.gone === false
        x: 20
        y: 20
        width: parent.width - 40
        spacing: 14

        Item {
            width: parent.width
            height: 56
            Image {
                id: pet
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: 56
                height: 56
                source: view.shown.portrait ? "image://portraits/" + view.shown.portrait : ""
                sourceSize: Qt.size(112, 112)
                Accessible.ignored: true
            }
            Column {
                anchors.left: pet.right
                anchors.leftMargin: 12
                anchors.right: age.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Text {
                    objectName: "noteSender"
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    text: view.shown.name || ""
                    textFormat: Text.PlainText
                    color: theme.colors.ink
                    font: theme.font(17, "semibold")
                }
                Text {
                    objectName: "noteFrom"
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: view.shown.from || ""
                    textFormat: Text.PlainText
                    color: theme.colors.inkSecondary
                    font: theme.font(12, "regular")
                }
            }
            Text {
                id: age
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: view.shown.age || ""
                textFormat: Text.PlainText
                color: theme.colors.inkSecondary
                font: theme.font(12, "regular")
            }
        }
        TextEdit {
            objectName: "noteMessage"
            width: parent.width
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            horizontalAlignment: TextEdit.AlignLeft
            text: view.shown.text || ""
            textFormat: TextEdit.PlainText
            color: theme.colors.ink
            font: theme.font(view.shown.gesture ? 15 : 20, "medium")
        }
        Row {
            objectName: "inviteRow"
            visible: view.shown.invite === true
            spacing: 8
            PillButton {
                objectName: "notNow"
                look: theme.pill("outlined", true)
                reduceMotion: theme.reduceMotion
                text: panel.text("Not now")
                onClicked: nearbyNote.notNow()
            }
            PillButton {
                objectName: "beFriends"
                look: theme.pill("primary", true)
                reduceMotion: theme.reduceMotion
                enabled: view.shown.canBefriend === true
                text: panel.text("Be friends")
                onClicked: nearbyNote.befriend(view.note)
            }
        }
        Column {
            objectName: "replyArea"
            visible: view.shown.invite === false
            width: parent.width
            spacing: 8
            Row {
                spacing: 8
                SendButton {
                    objectName: "waveBack"
                    runner: view.runner
                    source: "wave"
                    idle: panel.text("Wave back")
                    symbol: "hand.wave"
                    kind: "outlined"
                    onRun: nearbyNote.wave(view.runner, view.note)
                }
                SendButton {
                    objectName: "sendTreat"
                    visible: view.shown.isFriend === true
                    runner: view.runner
                    source: "treat"
                    idle: panel.text("Send a treat")
                    symbol: "fork.knife"
                    kind: "outlined"
                    onRun: nearbyNote.treat(view.runner, view.note)
                }
                PillButton {
                    id: replyMenuButton
                    objectName: "replyMenu"
                    visible: view.shown.isFriend === false
                    look: theme.pill("quiet", true)
                    reduceMotion: theme.reduceMotion
                    text: panel.text("Reply")
                    Accessible.role: Role.ButtonMenu
                    onClicked: presetMenu.open()
                    MenuPopup {
                        id: presetMenu
                        y: replyMenuButton.height + 4
                        entries: (view.shown.presets || []).map(p => ({key: p.id, label: p.label}))
                        onChosen: (key) => nearbyNote.preset(view.runner, view.note, key)
                    }
                }
            }
            Item {
                visible: view.shown.isFriend === true
                width: parent.width
                height: Math.max(replyField.height, sendReply.height)
                NoteField {
                    id: replyField
                    objectName: "replyField"
                    anchors.left: parent.left
                    anchors.right: sendReply.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: view.draft
                    placeholder: panel.text("Reply (no links)")
                    onEdited: (typed) => {
                        view.draft = nearbyNote.cut(typed)
                        // A cut draft is written back, so the field holds what is kept.
                        if (replyField.input.text !== view.draft) replyField.input.text = view.draft
                    }
                    onAccepted: view.sendReply()
                }
                SendButton {
                    id: sendReply
                    objectName: "sendReply"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    runner: view.runner
                    source: "reply"
                    idle: panel.text("Send")
                    symbol: "paperplane"
                    kind: "primary"
                    enabled: !view.runner.working && nearbyNote.canSend(view.draft)
                    onRun: view.sendReply()
                }
            }
            PillButton {
                objectName: "seeConversation"
                visible: view.shown.isFriend === true && view.shown.conversation === true
                look: theme.pill("quiet", true)
                reduceMotion: theme.reduceMotion
                text: panel.text("See the conversation")
                onClicked: nearbyNote.seeConversation(view.note)
            }
            OutcomeLine {
                width: parent.width
                outcome: view.runner.working ? null : view.runner.outcome
                onRetry: view.runner.retry()
                onClosed: view.runner.close()
            }
            Hint {
                objectName: "senderLeft"
                visible: view.shown.present === false
                width: parent.width
                text: panel.text("They've left the network, so replies can't reach them now.")
            }
        }
        Rectangle { width: parent.width; height: 1; color: theme.colors.line }
        Row {
            spacing: 16
            TextLink {
                objectName: "blockSender"
                text: panel.text("Block")
                font: theme.font(12, "regular")
                onActivated: nearbyNote.block(view.note)
            }
            TextLink {
                objectName: "reportSender"
                text: panel.text("Report…")
                font: theme.font(12, "regular")
                onActivated: view.reporting = view.shown.peer
            }
        }
    }

    SheetPopup {
        id: reportSheet
        showing: view.reporting !== null
        onDismissed: view.reporting = null
        sheet: NearbyReportSheet {
            peer: view.reporting || {}
            onDismissed: Qt.callLater(reportSheet.close)
        }
    }
}
