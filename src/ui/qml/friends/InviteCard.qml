import QtQuick
import ".."
import "../kit"
import "../social"

// An invitation waiting on this computer: add the friend, or not now. Adding waits for the
// household to have joined.
CardBox {
    id: card

    required property bool joined
    // Who invited, or "Someone", in the sentence.
    required property string from

    objectName: "inviteCard"
    fill: theme.colors.selectedFill
    stroke: theme.colors.warmLine
    padding: 16

    Text {
        width: parent.width
        text: panel.text("Add a friend?")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        color: theme.colors.ink
        font: theme.font(15, "semibold")
    }
    Hint {
        objectName: "inviteFrom"
        width: parent.width
        text: card.from
    }
    Row {
        anchors.left: parent.left // mirrored on a right-to-left page
        spacing: 8
        PillButton {
            objectName: "notNow"
            anchors.verticalCenter: parent.verticalCenter
            look: theme.pill("outlined", true)
            reduceMotion: theme.reduceMotion
            text: panel.text("Not now")
            onClicked: friendsScreen.notNow()
        }
        OutcomeButton {
            objectName: "addFriend"
            anchors.verticalCenter: parent.verticalCenter
            runner: friendsScreen.accept
            idle: panel.text("Add friend")
            symbol: "person.badge.plus"
            working: panel.text("Sending…")
            done: panel.text("Added")
            failed: panel.text("Not added")
            unsure: panel.text("Not sure")
            kind: "primary"
            enabled: card.joined && !friendsScreen.accept.working
            onRun: friendsScreen.acceptInvite()
        }
    }
    OutcomeLine {
        objectName: "acceptOutcome"
        width: parent.width
        outcome: friendsScreen.accept.outcome
        onRetry: friendsScreen.accept.retry()
        onClosed: friendsScreen.accept.close()
    }
    Hint {
        objectName: "joinFirst"
        visible: !card.joined
        width: parent.width
        text: panel.text("Join Friends below first.")
    }
}
