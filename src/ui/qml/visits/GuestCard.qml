import QtQuick
import "../apps"
import "../kit"

// A friend's pet staying here: who it is, whose, when it leaves, and its three actions, which share
// one runner (`visitsScreen.guestRunner`).
Rectangle {
    id: card

    // A guest of visitsScreen.page(): {id, portrait, title, leaves, homeLabel, extended}.
    required property var guest
    readonly property var runner: visitsScreen.guestRunner(guest.id)

    objectName: "guestCard-" + guest.id
    width: parent ? parent.width : 340
    height: column.implicitHeight + 28
    radius: 18
    color: theme.colors.selectedFill
    border.width: 1.5
    border.color: theme.colors.warmLine

    Column {
        id: column
        x: 14
        y: 14
        width: parent.width - 28
        spacing: 10

        Item {
            width: parent.width
            height: Math.max(face.height, names.implicitHeight)
            Portrait {
                id: face
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                key: card.guest.portrait
                size: 48
            }
            Column {
                id: names
                anchors.left: face.right
                anchors.leftMargin: 12
                anchors.right: leaves.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: panel.text("VISITING NOW")
                    textFormat: Text.PlainText
                    color: theme.colors.warmInk
                    font: theme.font(12, "semibold", 0.8)
                }
                Text {
                    objectName: "guestTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: card.guest.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: theme.colors.ink
                    font: theme.font(16, "semibold")
                }
            }
            Text {
                id: leaves
                objectName: "guestLeaves"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: card.guest.leaves
                textFormat: Text.PlainText
                color: theme.colors.inkSecondary
                font: theme.font(13, "regular")
            }
        }
        Flow {
            width: parent.width
            spacing: 8
            OutcomeButton {
                objectName: "guestTreat"
                runner: card.runner
                source: "treat"
                idle: panel.text("Send a treat back")
                symbol: "fork.knife"
                working: panel.text("Sending…")
                done: panel.text("Treat sent")
                failed: panel.text("Not sent")
                unsure: panel.text("Not sure")
                kind: "outlined"
                enabled: !card.runner.working
                onRun: visitsScreen.treat(card.guest.id)
            }
            OutcomeButton {
                objectName: "guestLonger"
                runner: card.runner
                source: "longer"
                idle: panel.text("Ask to stay longer")
                symbol: "clock.badge.plus"
                working: panel.text("Sending…")
                done: panel.text("Asked")
                failed: panel.text("Not asked")
                unsure: panel.text("Not sure")
                kind: "outlined"
                enabled: !card.runner.working && !card.guest.extended
                onRun: visitsScreen.longer(card.guest.id)
            }
            OutcomeButton {
                objectName: "guestHome"
                runner: card.runner
                source: "home"
                idle: card.guest.homeLabel
                symbol: "house"
                working: panel.text("Sending…")
                done: panel.text("Sent home")
                failed: panel.text("Not sent")
                unsure: panel.text("Not sure")
                kind: "quiet"
                enabled: !card.runner.working
                onRun: visitsScreen.home(card.guest.id)
            }
        }
        OutcomeLine {
            width: parent.width
            outcome: card.runner.outcome
            onRetry: card.runner.retry()
            onClosed: card.runner.close()
        }
    }
}
