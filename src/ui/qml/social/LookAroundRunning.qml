import QtQuick
import Kobble.Enums
import ".."
import "../kit"

// Look around while it runs: the time left with hiding and stopping, why nobody sees this computer
// when it is paused or hidden, the waves and invites received, the people here, the outcome of the
// last wave or invite and how to block or report.
Column {
    id: runningPart

    required property var page
    signal report(var person)

    property var timeLeft: lookScreen.countdown()

    spacing: 12
    objectName: "lookRunningPart"

    // Read again as the model changes too, so a deadline that comes after the run shows at once.
    Connections {
        target: lookScreen
        function onChanged() { runningPart.timeLeft = lookScreen.countdown() }
    }
    Timer {
        // From when the row is built, once a second.
        interval: 1000
        repeat: true
        running: true
        onTriggered: runningPart.timeLeft = lookScreen.countdown()
    }

    Item {
        width: parent.width
        height: Math.max(countdown.height, buttons.height)
        Row {
            id: countdown
            objectName: "countdown"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            Accessible.role: Role.StaticText
            Accessible.name: runningPart.timeLeft.text
            spacing: space.advanceWidth
            Text {
                text: runningPart.timeLeft.lead
                textFormat: Text.PlainText
                color: theme.colors.ink
                font: theme.font(13, "medium")
            }
            // Each character of the time in a cell as wide as a digit, so the text does not jitter
            // as it counts down; the time reads left to right in every language.
            Row {
                LayoutMirroring.enabled: false
                Repeater {
                    model: runningPart.timeLeft.time.split("")
                    Text {
                        required property string modelData
                        width: modelData === ":" ? implicitWidth : digit.advanceWidth
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData
                        textFormat: Text.PlainText
                        color: theme.colors.ink
                        font: theme.font(13, "medium")
                    }
                }
            }
            Text {
                visible: text !== ""
                text: runningPart.timeLeft.trail
                textFormat: Text.PlainText
                color: theme.colors.ink
                font: theme.font(13, "medium")
            }
            TextMetrics {
                id: space
                font: theme.font(13, "medium")
                text: " "
            }
            TextMetrics {
                id: digit
                font: theme.font(13, "medium")
                text: "0"
            }
        }
        Row {
            id: buttons
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            PillButton {
                objectName: "hideMe"
                look: theme.pill("outlined", true)
                reduceMotion: theme.reduceMotion
                text: runningPart.page.hidden === true ? panel.text("Show me again") : panel.text("Hide me")
                onClicked: lookScreen.toggleHidden()
            }
            PillButton {
                objectName: "stopLook"
                look: theme.pill("outlined", true)
                reduceMotion: theme.reduceMotion
                text: panel.text("Stop")
                onClicked: lookScreen.stop()
            }
        }
    }
    Hint {
        objectName: "lookAway"
        visible: text !== ""
        width: parent.width
        text: runningPart.page.paused === true ? panel.text("Paused while your pets step aside. You're not visible right now.")
            : runningPart.page.hidden === true ? panel.text("You're hidden: nobody can see you and you can't see anyone.") : ""
    }
    Column {
        objectName: "lookItems"
        visible: (runningPart.page.items || []).length > 0
        width: parent.width
        spacing: 8
        SectionTitle {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: panel.text("Waves and invites")
        }
        Capped {
            objectName: "lookItemList"
            width: parent.width
            items: runningPart.page.items || []
            limit: 6
            step: 10
            row: LookItemRow {
                width: runningPart.width
                onReport: (person) => runningPart.report(person)
            }
        }
    }
    Column {
        objectName: "lookPeople"
        width: parent.width
        spacing: 8
        SectionTitle {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: panel.text("People here")
        }
        Hint {
            objectName: "nobodyHere"
            visible: (runningPart.page.people || []).length === 0
            width: parent.width
            text: runningPart.page.nobody || ""
        }
        Capped {
            objectName: "lookPeopleList"
            width: parent.width
            items: runningPart.page.people || []
            limit: 8
            step: 20
            row: LookPersonRow {
                width: runningPart.width
                onReport: (person) => runningPart.report(person)
            }
        }
    }
    OutcomeLine {
        objectName: "lookOutcome"
        width: parent.width
        outcome: lookScreen.feedback.working ? null : lookScreen.feedback.outcome
        onRetry: lookScreen.feedback.retry()
        onClosed: lookScreen.feedback.close()
    }
    Hint {
        width: parent.width
        text: panel.text("People here can only wave. No messages or links. Block or report anyone from the ⋯ menu.")
    }
}
