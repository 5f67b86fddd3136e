import QtQuick
import Kobble.Enums
import "../.."
import "../../kit"
import "../../panel"
import "../../panel/cards"

// One game: the two badges, the title with the score or "vs", the status and the league, and the
// host's control at the end ("skip": a switch that keeps the game followed; "follow": a pill).
// With `opens` the left part is a button that opens the match; the control is never inside it.
Item {
    id: row

    required property var game
    property bool opens: false
    property string trailing: ""
    signal open()
    signal skip(bool skipped)
    signal follow()

    readonly property bool dimmed: game.dimmed === true

    objectName: "gameRow:" + game.id
    width: parent ? parent.width : 300
    height: Math.max(left.implicitHeight, control.height) + 20
    opacity: dimmed ? 0.65 : 1

    Item {
        id: leftArea
        objectName: "gameOpen:" + row.game.id
        anchors.left: parent.left
        anchors.right: control.left
        anchors.rightMargin: 12
        height: parent.height
        scale: press.pressed && row.opens && !theme.reduceMotion ? 0.96 : 1
        Accessible.role: row.opens ? Role.Button : Role.StaticText
        Accessible.name: row.game.title + ", " + row.game.detail + ", " + row.game.league.name
        Accessible.description: row.opens ? panel.text("Opens the match") : ""
        Accessible.onPressAction: if (row.opens) row.open()

        Row {
            id: left
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            spacing: 12
            Row {
                id: badges
                anchors.verticalCenter: parent.verticalCenter
                spacing: -8
                TeamBadge { team: row.game.home; size: 34 }
                TeamBadge { team: row.game.away; size: 34 }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - badges.width - 12
                spacing: 4
                Text {
                    objectName: "gameTitle"
                    width: parent.width
                    text: row.game.title
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                    font: theme.font(14, "semibold")
                    color: row.dimmed ? theme.colors.inkSecondary : theme.colors.ink
                }
                Row {
                    anchors.left: parent.left
                    spacing: 6
                    StatusBadge {
                        objectName: "gameBadge"
                        visible: row.game.badge !== undefined && row.game.badge !== null
                        anchors.verticalCenter: parent.verticalCenter
                        text: visible ? row.game.badge.text : ""
                        tone: visible ? row.game.badge.color : "#4A5568"
                        pulsing: visible && row.game.badge.pulsing
                    }
                    Text {
                        objectName: "gameDetail"
                        visible: !(row.game.badge !== undefined && row.game.badge !== null)
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.game.detail
                        textFormat: Text.PlainText
                        font: theme.font(12, "semibold")
                        color: theme.colors.inkSecondary
                    }
                    LeagueTag { anchors.verticalCenter: parent.verticalCenter; league: row.game.league }
                }
            }
        }
        TapHandler {
            id: press
            enabled: row.opens
            onTapped: row.open()
        }
    }

    Item {
        id: control
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: row.trailing === "skip" ? skipSwitch.width : row.trailing === "follow" ? followButton.width : 0
        height: row.trailing === "skip" ? skipSwitch.height : row.trailing === "follow" ? followButton.height : 0
        PetToggle {
            id: skipSwitch
            objectName: "skip:" + row.game.id
            visible: row.trailing === "skip"
            checked: row.game.switchOn === true
            Accessible.name: row.game.switchLabel || ""
            onToggled: (on) => row.skip(!on)
        }
        SymbolPill {
            id: followButton
            objectName: "follow:" + row.game.id
            visible: row.trailing === "follow"
            kind: row.game.follow ? row.game.follow.kind : "outlined"
            text: row.game.follow ? row.game.follow.label : ""
            symbol: row.game.follow ? row.game.follow.symbol : ""
            Accessible.name: row.game.follow ? row.game.follow.accessible : ""
            onClicked: row.follow()
        }
    }
}
