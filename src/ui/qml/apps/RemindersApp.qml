import QtQuick
import ".."
import "../leaving"

// The reminders app: the remind-me sheet as a card, which clears itself after each reminder and
// stays, with the coming reminders under it; then tomorrow's three things for the morning brief.
Column {
    id: app

    objectName: "remindersApp"
    spacing: 14

    Rectangle {
        width: app.width
        implicitHeight: sheet.implicitHeight + 28
        radius: 16
        color: theme.colors.softFill
        ReminderView {
            id: sheet
            x: 14
            y: 14
            width: parent.width - 28
            inPanel: true
        }
    }
    Rectangle {
        id: top3
        readonly property var card: { panel.revision; return topThree.card() }
        objectName: "tomorrowCard"
        width: app.width
        height: Math.max(tomorrow.implicitHeight, change.height) + 24
        radius: 16
        color: theme.colors.softFill
        Column {
            id: tomorrow
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.right: change.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                text: topThree.text("Tomorrow's top 3")
                textFormat: Text.PlainText
                font: theme.font(15, "semibold")
                color: theme.colors.ink
            }
            Text {
                objectName: "tomorrowSummary"
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                text: top3.card.summary
                textFormat: Text.PlainText
                font: theme.font(12, "regular")
                color: theme.colors.inkSecondary
            }
        }
        PillButton {
            id: change
            objectName: "writeTop3"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            look: theme.pill("outlined", true)
            reduceMotion: theme.reduceMotion
            text: top3.card.button
            onClicked: topThree.open()
        }
    }
}
