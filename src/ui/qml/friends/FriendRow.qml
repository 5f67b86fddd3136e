import QtQuick
import Kobble.Enums
import ".."
import "../kit"
import "../panel"
import "../social"

// One friend household: its badge, its name as the friend wrote it, the line of what goes on with
// it, the one action its state offers and a menu of the rest; under it the peek at the household
// while open, and the outcome of the row's last action.
Column {
    id: row

    // A row of friendsScreen.page(): {id, displayName, line, action, peeking, peek, menu, moreLabel}.
    required property var friend
    readonly property var runner: friendsScreen.rowRunner(friend.id)

    function openMenu() {
        menu.active = true
        menu.item.open()
    }

    objectName: "friendRow-" + friend.id
    width: parent ? parent.width : 340
    spacing: 6

    Item {
        width: parent.width
        height: Math.max(badge.height, names.implicitHeight, action.height)

        FriendBadgeView {
            id: badge
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            friend: row.friend
            size: 38
        }
        Column {
            id: names
            anchors.left: badge.right
            anchors.leftMargin: 10
            anchors.right: action.left
            anchors.rightMargin: 4 + (action.width > 0 ? 10 : 0)
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1
            Text {
                objectName: "friendName"
                width: parent.width
                text: row.friend.displayName
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                maximumLineCount: 1
                elide: Text.ElideRight
                color: theme.colors.ink
                font: theme.font(15, "semibold")
            }
            Text {
                objectName: "friendLine"
                width: parent.width
                text: row.friend.line
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: theme.colors.inkSecondary
                font: theme.font(12, "regular")
            }
        }
        // Only the action the friendship's state offers is made.
        Loader {
            id: action
            anchors.right: more.left
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: ({confirm: confirmButton, peek: peekButton, check: checkButton})[row.friend.action] || null
        }
        Item {
            id: more
            objectName: "friendMore"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            Accessible.role: Role.ButtonMenu
            Accessible.name: row.friend.moreLabel
            Accessible.onPressAction: row.openMenu()
            Icon {
                anchors.centerIn: parent
                width: 16
                height: 16
                name: "ellipsis"
                color: theme.colors.inkSecondary
                weight: "bold"
            }
            TapHandler { onTapped: row.openMenu() }
            // Made on the first opening: most rows never open theirs.
            Loader {
                id: menu
                active: false
                sourceComponent: MenuPopup {
                    x: theme.rightToLeft ? 0 : more.width - width
                    y: more.height + 4
                    entries: row.friend.menu
                    onChosen: (key) => friendsScreen.menu(row.friend.id, key)
                }
            }
        }
    }
    Loader {
        width: parent.width
        active: row.friend.peek !== undefined
        sourceComponent: PeekView {
            objectName: "friendPeek"
            peek: row.friend.peek
        }
    }
    Loader {
        width: parent.width
        active: row.runner.outcome !== null && row.runner.outcome !== undefined
        sourceComponent: OutcomeLine {
            objectName: "friendOutcome"
            outcome: row.runner.outcome
            onRetry: row.runner.retry()
            onClosed: row.runner.close()
        }
    }

    Component {
        id: confirmButton
        OutcomeButton {
            objectName: "confirmFriend"
            runner: row.runner
            source: "confirm"
            idle: panel.text("Confirm")
            symbol: "checkmark"
            working: panel.text("Sending…")
            done: panel.text("Confirmed")
            failed: panel.text("Not confirmed")
            unsure: panel.text("Not sure")
            kind: "primary"
            onRun: friendsScreen.confirmFriend(row.friend.id)
        }
    }
    Component {
        id: peekButton
        PillButton {
            objectName: "peekIn"
            look: theme.pill("outlined", true)
            reduceMotion: theme.reduceMotion
            text: row.friend.peeking ? panel.text("Close") : panel.text("friends|Peek in")
            onClicked: friendsScreen.togglePeek(row.friend.id)
        }
    }
    Component {
        id: checkButton
        OutcomeButton {
            objectName: "checkAgain"
            runner: row.runner
            source: "check"
            idle: panel.text("Check again")
            symbol: "arrow.clockwise"
            working: panel.text("Sending…")
            done: panel.text("Checked")
            failed: panel.text("Not checked")
            unsure: panel.text("Not sure")
            kind: "outlined"
            onRun: friendsScreen.checkAgain(row.friend.id)
        }
    }
}
