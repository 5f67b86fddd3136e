import QtQuick
import ".."

// "Leave Friends?": the one step of the page that asks first. Cancelling changes nothing.
FriendsSheet {
    id: sheet

    objectName: "leaveConfirm"
    showing: friendsScreen.confirmLeave
    onDismissed: friendsScreen.confirmLeave = false

    Text {
        width: sheet.availableWidth
        text: panel.text("Leave Friends?")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        color: theme.colors.ink
        font: theme.font(17, "semibold")
    }
    Text {
        width: sheet.availableWidth
        text: panel.text("This removes your household, friends and visits from Friends. Your pets and their memories stay on this computer.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        color: theme.colors.inkSecondary
        font: theme.font(14, "regular")
    }
    Row {
        anchors.right: parent ? parent.right : undefined
        spacing: 10
        PillButton {
            objectName: "leaveCancel"
            look: theme.pill("secondary", true)
            reduceMotion: theme.reduceMotion
            text: panel.text("Cancel")
            onClicked: friendsScreen.confirmLeave = false
        }
        PillButton {
            objectName: "leaveAndDelete"
            // Destructive: the danger colour on the primary pill.
            look: Object.assign({}, theme.pill("primary", true), {fill: theme.colors.danger})
            reduceMotion: theme.reduceMotion
            text: panel.text("Leave and delete")
            onClicked: friendsScreen.leave()
        }
    }
}
