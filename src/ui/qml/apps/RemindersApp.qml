import QtQuick
import "../leaving"

// The reminders app: the remind-me sheet as a card, which clears itself after each reminder and
// stays, with the coming reminders under it.
Rectangle {
    objectName: "remindersApp"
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
