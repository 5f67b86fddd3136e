import QtQuick
import Kobble.Enums
import "../../panel"
import "../../panel/cards"

// A game's scoreboard on its backdrop: the status badge, the league and the clock, the two crests
// either side of the score (or the kick-off time), the progress of a football match and, while
// the feed has not started the game, a note. Large on the match page, compact in a card.
Item {
    id: board

    // The view model's scoreboard of one game.
    required property var game

    readonly property bool large: game.large === true
    readonly property real teamWidth: large ? 110 : 88

    objectName: "scoreboard"
    width: parent ? parent.width : 340
    implicitHeight: column.implicitHeight + 2 * (large ? 18 : 14)
    height: implicitHeight
    Accessible.role: Role.StaticText
    Accessible.name: game.accessible

    MatchBackdrop {
        anchors.fill: parent
        home: board.game.home.color
        away: board.game.away.color
        live: board.game.live
    }

    Column {
        id: column
        x: board.large ? 18 : 14
        y: x
        width: board.width - 2 * x
        spacing: board.large ? 14 : 10

        Item {
            width: parent.width
            height: Math.max(badge.height, leagueRow.implicitHeight, clock.implicitHeight)
            Row {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                StatusBadge {
                    id: badge
                    objectName: "boardBadge"
                    anchors.verticalCenter: parent.verticalCenter
                    text: board.game.badge.text
                    tone: board.game.badge.color
                    pulsing: board.game.badge.pulsing
                }
                Row {
                    id: leagueRow
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 5
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 11
                        height: 11
                        name: board.game.sportSymbol
                        color: "#B9E6CB"
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: board.game.league.name
                        textFormat: Text.PlainText
                        maximumLineCount: 1
                        font: theme.font(12, "regular")
                        color: "#B9E6CB"
                    }
                }
            }
            Text {
                id: clock
                objectName: "boardClock"
                visible: board.game.clock !== undefined && board.game.clock !== null
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: visible ? board.game.clock : ""
                textFormat: Text.PlainText
                font: theme.font(board.large ? 20 : 15, "bold")
                color: "white"
            }
        }

        Item {
            width: parent.width
            height: Math.max(homeColumn.implicitHeight, centre.implicitHeight)
            Column {
                id: homeColumn
                anchors.left: parent.left
                width: board.teamWidth
                spacing: 5
                KitCrest { anchors.horizontalCenter: parent.horizontalCenter; team: board.game.home; size: board.large ? 58 : 44 }
                Text {
                    width: parent.width
                    text: board.game.home.short
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    font: theme.font(board.large ? 14 : 12, "semibold")
                    color: "white"
                }
            }
            Text {
                id: centre
                objectName: "boardCentre"
                anchors.centerIn: parent
                text: board.game.centre
                textFormat: Text.PlainText
                font: board.game.showsScore ? theme.font(board.large ? 40 : 28, "bold") : theme.font(board.large ? 24 : 18, "semibold")
                color: "white"
                opacity: board.game.showsScore ? 1 : 0.85
            }
            Column {
                anchors.right: parent.right
                width: board.teamWidth
                spacing: 5
                KitCrest { anchors.horizontalCenter: parent.horizontalCenter; team: board.game.away; size: board.large ? 58 : 44 }
                Text {
                    width: parent.width
                    text: board.game.away.short
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    font: theme.font(board.large ? 14 : 12, "semibold")
                    color: "white"
                }
            }
        }

        MatchTimeline {
            objectName: "timeline"
            visible: board.game.progress !== undefined && board.game.progress !== null
            width: parent.width
            fraction: visible ? board.game.progress : 0
            large: board.large
            marks: board.game.marks
        }

        Text {
            objectName: "boardNote"
            visible: board.game.waiting
            width: parent.width
            text: panel.text("The score feed hasn't started this game yet. The score appears as soon as it does.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            font: theme.font(11, "regular")
            color: "#B9E6CB"
            opacity: 0.9
        }
    }
}
