import QtQuick
import Kobble.Enums
import ".."
import "../kit"
import "../panel"

// One other computer seen in LAN Mode: its pet and name, what can be sent to it (a wave, and to a
// friend a note or a treat, to someone in the room a preset or a friendship invite), its menu, the
// outcome of the last send and, when few are left, how many this hour. Sends are the model's.
Column {
    id: row

    // {key, name, portrait, isFriend, more, limitLine}
    required property var peer
    // Chooses the middle buttons: the list of friends here, or the room's.
    property bool friendRow: false
    property var presets: []
    signal report()

    readonly property var runner: nearbyScreen.peerRunner(peer.key)

    objectName: "peerRow-" + peer.name
    spacing: 6

    Item {
        width: parent.width
        height: Math.max(30, actions.height)

        Image {
            id: pet
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            height: 30
            source: row.peer.portrait ? "image://portraits/" + row.peer.portrait : ""
            sourceSize: Qt.size(60, 60)
            Accessible.ignored: true
        }
        Text {
            objectName: "peerName"
            anchors.left: pet.right
            anchors.leftMargin: 8
            anchors.right: actions.left
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignLeft
            text: row.peer.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            color: theme.colors.ink
            font: theme.font(14, "semibold")
        }
        Row {
            id: actions
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6

            SendButton {
                objectName: "wave"
                runner: row.runner
                source: "wave"
                idle: panel.text("Wave")
                symbol: "hand.wave"
                kind: "outlined"
                onRun: nearbyScreen.wave(row.peer.key)
            }
            PillButton {
                id: note
                objectName: "note"
                visible: row.friendRow
                look: theme.pill("outlined", true)
                reduceMotion: theme.reduceMotion
                text: ""
                implicitWidth: noteLabel.implicitWidth + leftPadding + rightPadding
                implicitHeight: Math.max(look.minimumHeight, noteLabel.implicitHeight)
                Accessible.name: noteLabel.idle
                onClicked: nearbyScreen.notesOf(row.peer.key)

                ActionLabel {
                    id: noteLabel
                    anchors.centerIn: parent
                    idle: panel.text("Note")
                    idleSymbol: "square.and.pencil"
                    color: note.look.label
                    font: note.look.font
                }
            }
            SendButton {
                objectName: "treat"
                visible: row.friendRow
                runner: row.runner
                source: "treat"
                idle: panel.text("Treat")
                symbol: "fork.knife"
                kind: "outlined"
                onRun: nearbyScreen.treat(row.peer.key)
            }
            PillButton {
                id: sendMenu
                objectName: "presetMenu"
                visible: !row.friendRow
                look: theme.pill("quiet", true)
                reduceMotion: theme.reduceMotion
                text: panel.text("Send")
                Accessible.role: Role.ButtonMenu
                onClicked: presetMenu.open()
                MenuPopup {
                    id: presetMenu
                    y: sendMenu.height + 4
                    entries: row.presets.map(p => ({key: p.id, label: p.label}))
                    onChosen: (key) => nearbyScreen.preset(row.peer.key, key)
                }
            }
            SendButton {
                objectName: "befriend"
                visible: !row.friendRow
                runner: row.runner
                source: "invite"
                idle: panel.text("Be friends?")
                symbol: "person.badge.plus"
                done: panel.text("Asked")
                kind: "outlined"
                onRun: nearbyScreen.invite(row.peer.key)
            }
            PillButton {
                id: more
                objectName: "more"
                width: 24
                look: theme.pill("quiet", true)
                reduceMotion: theme.reduceMotion
                text: "⋯"
                Accessible.name: row.peer.more
                Accessible.role: Role.ButtonMenu
                onClicked: moreMenu.open()
                MenuPopup {
                    id: moreMenu
                    y: more.height + 4
                    entries: [{key: "block", label: panel.text("Block")}, {key: "report", label: panel.text("Report…")}]
                    onChosen: (key) => key === "block" ? nearbyScreen.block(row.peer.key) : row.report()
                }
            }
        }
    }
    OutcomeLine {
        width: parent.width
        outcome: row.runner.working ? null : row.runner.outcome
        onRetry: row.runner.retry()
        onClosed: row.runner.close()
    }
    Hint {
        objectName: "limitLine"
        visible: text !== ""
        width: parent.width
        text: row.peer.limitLine
    }
}
