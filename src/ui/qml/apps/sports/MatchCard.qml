import QtQuick
import Kobble.Enums
import "../../panel"

// The card of a game on now: its compact scoreboard, its last three goals and cards, a note when
// the score has not been refreshed for a while, and the way to its page. The whole card is one
// button, and it reads its game again every 15 seconds so its clock moves without new data.
Item {
    id: card

    required property string gameID
    signal open()

    property int tick: 0
    readonly property var game: { sports.revision; card.tick; return sports.card(card.gameID) }

    objectName: "matchCard:" + gameID
    width: parent ? parent.width : 340
    height: column.implicitHeight
    scale: press.pressed && !theme.reduceMotion ? 0.96 : 1
    Accessible.role: Role.Button
    Accessible.name: game.scoreboard ? game.scoreboard.accessible : ""
    Accessible.description: panel.text("Opens the match")
    Accessible.onPressAction: card.open()

    Timer {
        interval: 15000
        running: true
        repeat: true
        onTriggered: card.tick++
    }

    Column {
        id: column
        width: parent.width
        spacing: 8
        visible: card.game.scoreboard !== undefined

        // Made only while the game is there: a card outlives its game until the list redraws.
        Loader {
            active: card.game.scoreboard !== undefined
            width: parent.width
            sourceComponent: MatchScoreboard { game: card.game.scoreboard }
        }
        Column {
            visible: (card.game.events || []).length > 0
            x: 4
            width: parent.width - 8
            spacing: 4
            Repeater {
                model: card.game.events || []
                delegate: MatchEventRow {
                    required property var modelData
                    anchors.left: parent ? parent.left : undefined
                    event: modelData
                }
            }
            Text {
                objectName: "moreEvents"
                visible: (card.game.more || "") !== ""
                anchors.horizontalCenter: parent.horizontalCenter
                text: card.game.more || ""
                textFormat: Text.PlainText
                font: theme.font(11, "regular")
                color: theme.colors.inkSecondary
            }
        }
        Item {
            width: parent.width
            height: Math.max(stale.implicitHeight, details.implicitHeight)
            Row {
                id: stale
                objectName: "staleNote"
                visible: (card.game.stale || "") !== ""
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Icon { anchors.verticalCenter: parent.verticalCenter; width: 11; height: 11; name: "clock"; color: theme.colors.inkSecondary }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.game.stale || ""
                    textFormat: Text.PlainText
                    font: theme.font(11, "regular")
                    color: theme.colors.inkSecondary
                }
            }
            Row {
                id: details
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: panel.text("Match details")
                    textFormat: Text.PlainText
                    font: theme.font(12, "semibold")
                    color: theme.colors.inkSecondary
                }
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 10
                    height: 10
                    name: LayoutMirroring.enabled ? "chevron.left" : "chevron.right"
                    weight: "bold"
                    color: theme.colors.inkSecondary
                }
            }
        }
    }
    TapHandler {
        id: press
        onTapped: card.open()
    }
}
