import QtQuick
import ".."
import "../kit"
import "../social"

// The household's friends: how many, the invite button and its outcome, the search once the list
// is long, and the groups in their order.
Column {
    id: list

    required property var page

    objectName: "friendsList"
    width: parent ? parent.width : 340
    spacing: 12

    Item {
        width: parent.width
        height: Math.max(count.implicitHeight, invite.implicitHeight)
        Hint {
            id: count
            objectName: "friendsCount"
            anchors.left: parent.left
            anchors.right: invite.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: list.page.count
        }
        OutcomeButton {
            id: invite
            objectName: "inviteFriend"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            runner: friendsScreen.invite
            idle: panel.text("Invite a friend")
            symbol: "link"
            working: panel.text("Sending…")
            done: panel.text("Link copied")
            failed: panel.text("No link")
            unsure: panel.text("Not sure")
            kind: "outlined"
            enabled: list.page.online && !friendsScreen.invite.working
            onRun: friendsScreen.createInvite()
        }
    }
    OutcomeLine {
        objectName: "inviteOutcome"
        width: parent.width
        outcome: friendsScreen.invite.outcome
        onRetry: friendsScreen.invite.retry()
        onClosed: friendsScreen.invite.close()
    }
    // A blocked friend leaves the list: what the block did is told here.
    OutcomeLine {
        objectName: "blockOutcome"
        width: parent.width
        outcome: friendsScreen.block.outcome
        onRetry: friendsScreen.block.retry()
        onClosed: friendsScreen.block.close()
    }
    ListSearch {
        objectName: "friendsSearch"
        visible: list.page.showsSearch
        width: parent.width
        prompt: panel.text("Search friends")
        text: friendsScreen.search
        onEdited: (text) => friendsScreen.search = text
    }
    FriendGroup { objectName: "group-requests"; content: list.page.groups.requests }
    FriendGroup { objectName: "group-nearby"; content: list.page.groups.nearby }
    FriendGroup { objectName: "group-visiting"; content: list.page.groups.visiting }
    FriendGroup { objectName: "group-friends"; content: list.page.groups.friends }
    FriendGroup { objectName: "group-waiting"; content: list.page.groups.waiting }
    Hint {
        objectName: "noMatches"
        visible: list.page.noMatches
        width: parent.width
        text: panel.text("No one matches.")
    }
}
