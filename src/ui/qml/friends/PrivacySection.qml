import QtQuick
import ".."
import "../kit"
import "../panel/apps"
import "../social"

// What Friends shares, and the one way out of it while joined.
Column {
    id: privacy

    required property var page

    objectName: "privacySection"
    width: parent ? parent.width : 340
    spacing: 10

    AppSectionTitle { text: panel.text("Privacy") }
    // Before joining the note stands under the join form; it is not said twice.
    FriendsPrivacyNote { objectName: "privacyNote"; visible: privacy.page.main !== "join"; width: parent.width }
    PillButton {
        objectName: "leaveFriends"
        anchors.left: parent.left // mirrored on a right-to-left page
        visible: privacy.page.joined
        enabled: !privacy.page.leaving
        look: theme.pill("outlined", true)
        reduceMotion: theme.reduceMotion
        text: panel.text("Leave Friends and delete my data")
        onClicked: friendsScreen.confirmLeave = true
    }
    Hint {
        objectName: "notJoined"
        visible: !privacy.page.joined
        width: parent.width
        text: panel.text("You haven't joined Friends. Nothing is sent.")
    }
    Row {
        objectName: "leavingRow"
        anchors.left: parent.left
        visible: privacy.page.leaving
        spacing: 8
        WorkingMark { anchors.verticalCenter: parent.verticalCenter; color: theme.colors.inkSecondary }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: panel.text("Leaving Friends…")
            textFormat: Text.PlainText
            color: theme.colors.inkSecondary
            font: theme.font(13, "regular")
        }
    }
    InlineNotice {
        objectName: "leaveMessage"
        visible: privacy.page.leaveMessage !== ""
        width: parent.width
        tone: "info"
        text: privacy.page.leaveMessage
    }
}
