import QtQuick
import ".."
import "../kit"

// The room of LAN Mode: making one or joining one by its code, or, inside one, the code to say out
// loud, when it closes, copying it, leaving, and everyone else in the room, friends too.
Column {
    id: block

    // {code, spoken, closes}, or nothing outside a room.
    property var room
    property var people: []
    property var presets: []
    // The code being typed; the section keeps it, so it comes back after leaving.
    property string code
    signal codeEdited(string code)
    signal report(var peer)

    objectName: "roomBlock"
    spacing: 10

    SectionTitle {
        width: parent.width
        horizontalAlignment: Text.AlignLeft
        text: panel.text("Room")
    }
    Column {
        visible: !block.room
        width: parent.width
        spacing: 8
        Row {
            spacing: 8
            PillButton {
                objectName: "makeRoom"
                anchors.verticalCenter: parent.verticalCenter
                look: theme.pill("primary", true)
                reduceMotion: theme.reduceMotion
                text: panel.text("Make a room")
                onClicked: nearbyScreen.makeRoom()
            }
            NoteField {
                objectName: "roomCode"
                anchors.verticalCenter: parent.verticalCenter
                width: 150
                text: block.code
                maximumLength: 40
                placeholder: panel.text("Room code")
                onEdited: (text) => block.codeEdited(text)
                onAccepted: nearbyScreen.join(block.code)
            }
            PillButton {
                objectName: "joinRoom"
                anchors.verticalCenter: parent.verticalCenter
                look: theme.pill("outlined", true)
                reduceMotion: theme.reduceMotion
                text: panel.text("Join")
                enabled: { nearbyScreen.revision; return nearbyScreen.canJoin(block.code) }
                onClicked: nearbyScreen.join(block.code)
            }
        }
        Hint {
            width: parent.width
            text: panel.text("For a class, a team or a party: everyone with the same code can wave and send set notes for an hour.")
        }
    }
    Column {
        visible: !!block.room
        width: parent.width
        spacing: 8
        Item {
            width: parent.width
            height: Math.max(codeText.height, copy.height)
            Row {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Text {
                    id: codeText
                    objectName: "roomCodeShown"
                    anchors.verticalCenter: parent.verticalCenter
                    text: block.room ? block.room.code : ""
                    textFormat: Text.PlainText
                    color: theme.colors.ink
                    font.family: "monospace"
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    Accessible.name: block.room ? block.room.spoken : ""
                }
                Text {
                    objectName: "roomCloses"
                    anchors.verticalCenter: parent.verticalCenter
                    text: block.room ? block.room.closes : ""
                    textFormat: Text.PlainText
                    color: theme.colors.inkSecondary
                    font: theme.font(12, "regular")
                }
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                OutcomeButton {
                    id: copy
                    objectName: "copyCode"
                    runner: nearbyScreen.room
                    source: "copy"
                    idle: panel.text("Copy code")
                    symbol: "doc.on.doc"
                    working: panel.text("Copying…")
                    done: panel.text("Copied")
                    failed: panel.text("Not copied")
                    unsure: panel.text("Not sure")
                    kind: "outlined"
                    onRun: nearbyScreen.copyCode()
                }
                PillButton {
                    objectName: "leaveRoom"
                    look: theme.pill("outlined", true)
                    reduceMotion: theme.reduceMotion
                    text: panel.text("Leave")
                    onClicked: nearbyScreen.leave()
                }
            }
        }
        OutcomeLine {
            width: parent.width
            outcome: nearbyScreen.room.outcome
            onRetry: nearbyScreen.room.retry()
            onClosed: nearbyScreen.room.close()
        }
        Hint {
            width: parent.width
            text: panel.text("Say the code out loud to the people with you. Anyone who types it in the next hour can see you here.")
        }
        Hint {
            objectName: "roomEmpty"
            visible: block.people.length === 0
            width: parent.width
            text: panel.text("Nobody else in the room yet.")
        }
        Capped {
            objectName: "roomPeers"
            width: parent.width
            items: block.people
            limit: 8
            step: 20
            row: PeerRow {
                required property var modelData
                width: block.width
                peer: modelData
                friendRow: modelData.isFriend
                presets: block.presets
                onReport: block.report(modelData)
            }
        }
    }
}
