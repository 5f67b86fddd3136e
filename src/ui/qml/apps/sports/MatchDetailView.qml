import QtQuick
import Kobble.Enums
import "../.."
import "../../kit"
import "../../panel"
import "../../panel/apps"

// One game's page: the way back, the large scoreboard, what happened (kick-off, the goals and
// cards, half or full time), the facts of the match with a note when the data lags, and whether
// the user follows it. It reads the game again every 15 seconds.
Column {
    id: detail

    required property string gameID
    signal back()

    property int tick: 0
    readonly property var game: { sports.revision; detail.tick; return sports.match(detail.gameID) }
    readonly property bool missing: game.missing !== false

    objectName: "matchDetail"
    width: parent ? parent.width : 380
    spacing: detail.missing ? 14 : 20

    Timer {
        interval: 15000
        running: !detail.missing
        repeat: true
        onTriggered: detail.tick++
    }

    Item {
        visible: !detail.missing
        width: parent.width
        height: backChip.height
        Rectangle {
            id: backChip
            objectName: "allGames"
            anchors.left: parent.left
            width: backRow.implicitWidth + 21
            height: 28
            radius: 14
            color: theme.colors.segmentTrack
            scale: backPress.pressed && !theme.reduceMotion ? 0.96 : 1
            Accessible.role: Role.Button
            Accessible.name: panel.text("All games")
            Accessible.onPressAction: detail.back()
            Row {
                id: backRow
                x: 9
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 11
                    height: 11
                    name: LayoutMirroring.enabled ? "chevron.right" : "chevron.left"
                    weight: "bold"
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: panel.text("All games")
                    textFormat: Text.PlainText
                    font: theme.font(13, "semibold")
                    color: theme.colors.ink
                }
            }
            TapHandler { id: backPress; onTapped: detail.back() }
        }
    }

    SportsEmpty {
        objectName: "matchMissing"
        visible: detail.missing
        symbol: "sportscourt"
        title: panel.text("This match isn't available")
        text: panel.text("It may have finished a while ago. Go back to see the games on.")
        actionTitle: panel.text("All games")
        hasAction: true
        onAction: detail.back()
    }

    // Made only while there is a game to show.
    Loader {
        active: !detail.missing
        visible: active
        width: parent.width
        sourceComponent: MatchScoreboard { game: detail.game.scoreboard }
    }

    component Marker: Row {
        id: marker
        property string title
        property string detailText
        property string symbol
        spacing: 8
        Item {
            width: 56
            height: 14
            anchors.verticalCenter: parent.verticalCenter
            Icon {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 11
                height: 11
                name: marker.symbol
                color: theme.colors.inkSecondary
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: marker.title
            textFormat: Text.PlainText
            font: theme.font(13, "semibold")
            color: theme.colors.ink
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: marker.detailText
            textFormat: Text.PlainText
            font: theme.font(12, "regular")
            color: theme.colors.inkSecondary
        }
    }

    Column {
        objectName: "whatHappened"
        visible: !detail.missing
        width: parent.width
        spacing: 10
        AppSectionTitle { text: panel.text("What happened") }
        CardBox {
            width: parent.width
            fill: theme.colors.surface
            stroke: theme.colors.line
            padding: 12
            Marker {
                objectName: "kickoffMarker"
                anchors.left: parent.left
                title: panel.text("Kick-off")
                detailText: detail.game.kickoff || ""
                symbol: "flag.fill"
            }
            InlineNotice {
                objectName: "feedNotice"
                visible: detail.game.note !== undefined && detail.game.note !== null && detail.game.note.kind === "notice"
                width: parent.width
                tone: "info"
                text: visible ? detail.game.note.text : ""
            }
            Text {
                objectName: "timelineNote"
                visible: detail.game.note !== undefined && detail.game.note !== null && detail.game.note.kind === "text"
                x: LayoutMirroring.enabled ? 0 : 4
                width: parent.width - 4
                text: visible ? detail.game.note.text : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                font: theme.font(13, "regular")
                color: theme.colors.inkSecondary
            }
            Repeater {
                model: detail.game.events || []
                delegate: MatchEventRow {
                    required property var modelData
                    anchors.left: parent ? parent.left : undefined
                    event: modelData
                }
            }
            Marker {
                objectName: "endMarker"
                anchors.left: parent.left
                visible: detail.game.marker !== undefined && detail.game.marker !== null
                title: visible ? detail.game.marker.title : ""
                detailText: visible ? detail.game.marker.detail : ""
                symbol: visible ? detail.game.marker.symbol : ""
            }
        }
    }

    Column {
        objectName: "theMatch"
        visible: !detail.missing
        width: parent.width
        spacing: 10
        AppSectionTitle { text: panel.text("The match") }
        CardBox {
            width: parent.width
            fill: theme.colors.surface
            stroke: theme.colors.line
            padding: 12
            Repeater {
                model: detail.game.facts || []
                delegate: Row {
                    id: fact
                    required property var modelData
                    objectName: "fact:" + modelData.label
                    anchors.left: parent ? parent.left : undefined
                    Text {
                        width: 110
                        text: fact.modelData.label
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignLeft
                        font: theme.font(13, "regular")
                        color: theme.colors.inkSecondary
                    }
                    Text {
                        objectName: "factValue"
                        text: fact.modelData.value
                        textFormat: Text.PlainText
                        font: theme.font(13, "semibold")
                        color: theme.colors.ink
                    }
                }
            }
        }
        InlineNotice {
            objectName: "lagNotice"
            visible: detail.game.lag === true
            width: parent.width
            tone: "info"
            text: panel.text("Free score feeds can run behind the game. A premium feed keeps this up to the second.")
        }
    }

    Item {
        objectName: "followArea"
        visible: !detail.missing
        width: parent.width
        height: Math.max(followed.implicitHeight, stop.visible ? stop.height : 0, follow.visible ? follow.height : 0)
        readonly property string state_: detail.game.follow || "none"
        Row {
            id: followed
            objectName: "followedNote"
            visible: parent.state_ !== "none"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Icon { anchors.verticalCenter: parent.verticalCenter; width: 13; height: 13; name: "checkmark.circle.fill"; color: theme.colors.mintDark }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: parent.parent.state_ === "team" ? panel.text("You follow this match through your team.")
                                                       : panel.text("You follow this match.")
                textFormat: Text.PlainText
                font: theme.font(13, "semibold")
                color: theme.colors.mintDark
            }
        }
        PillButton {
            id: stop
            objectName: "stopFollowing"
            visible: parent.state_ === "picked"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            look: theme.pill("outlined", true)
            reduceMotion: theme.reduceMotion
            text: panel.text("Stop following")
            onClicked: sports.togglePick(detail.gameID)
        }
        SymbolPill {
            id: follow
            objectName: "followMatch"
            visible: parent.state_ === "none"
            anchors.left: parent.left
            kind: "primary"
            text: panel.text("Follow this match")
            symbol: "plus"
            onClicked: sports.togglePick(detail.gameID)
        }
    }
}
