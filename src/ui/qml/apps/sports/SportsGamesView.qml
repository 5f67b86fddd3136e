import QtQuick
import "../.."
import "../../kit"
import "../../panel"
import "../../panel/apps"
import ".."

// The Games tab: the games on now as cards, the followed teams' coming games (each can be
// switched off), single games of any league to follow, and the service's big games. Everything
// comes from the model at each read; the only state here is the league under "More games".
Column {
    id: screen

    property bool showsLive: true
    signal openTeams()

    property string moreLeague: sports.openingLeague()
    readonly property var page: { sports.revision; return sports.games(screen.showsLive, screen.moreLeague) }
    readonly property string comingKey: { sports.revision; return sports.followedLeaguesKey() }

    objectName: "gamesView"
    width: parent ? parent.width : 380
    spacing: 24

    // The loads run when the screen appears and again when what they load changes, after the
    // read that noticed the change.
    onComingKeyChanged: Qt.callLater(sports.loadComing)
    onMoreLeagueChanged: Qt.callLater(sports.loadMore, moreLeague)
    Component.onCompleted: Qt.callLater(() => {
        sports.loadComing()
        sports.loadMore(screen.moreLeague)
    })

    component Hint: Text {
        width: parent ? parent.width : 0
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        font: theme.font(12, "regular")
        color: theme.colors.inkSecondary
    }

    Column {
        objectName: "onNow"
        visible: screen.showsLive && screen.page.onNow.length > 0
        width: parent.width
        spacing: 10
        AppSectionTitle { width: parent.width; text: panel.text("On now") }
        Repeater {
            model: screen.page.onNow
            delegate: MatchCard {
                required property var modelData
                width: screen.width
                gameID: modelData.id
                onOpen: sports.openGame(modelData.id)
            }
        }
    }

    Column {
        objectName: "comingUp"
        width: parent.width
        spacing: 10
        readonly property bool hasTeams: screen.page.hasTeams
        readonly property bool hasGames: screen.page.coming.length > 0
        AppSectionTitle { width: parent.width; text: panel.text("Coming up"); trailing: panel.text("Your teams, next 14 days") }
        SportsEmpty {
            objectName: "noTeamPicked"
            visible: !parent.hasTeams
            symbol: "sportscourt"
            title: panel.text("No team picked yet")
            text: panel.text("Pick a team and its games show up here, and your pets watch them with you.")
            actionTitle: panel.text("Choose a team")
            hasAction: true
            onAction: screen.openTeams()
        }
        Hint {
            visible: parent.hasTeams && parent.hasGames
            text: panel.text("Every game is followed. Switch one off to skip it.")
        }
        GameDayList {
            objectName: "comingList"
            visible: parent.hasTeams && parent.hasGames
            days: screen.page.coming
            opens: screen.showsLive
            trailing: "skip"
            onOpen: (id) => sports.openGame(id)
            onSkip: (id, skipped) => sports.setSkipped(id, skipped)
        }
        SkeletonRows {
            objectName: "comingSkeleton"
            visible: parent.hasTeams && !parent.hasGames && screen.page.comingLoading
            width: parent.width
            count: 3
        }
        InlineNotice {
            objectName: "comingProblem"
            visible: parent.hasTeams && !parent.hasGames && !screen.page.comingLoading && screen.page.comingProblem !== ""
            width: parent.width
            tone: screen.page.unserved ? "info" : "error"
            text: screen.page.comingProblem
            canRetry: !screen.page.unserved
            onRetry: sports.retryComing()
        }
        SportsEmpty {
            objectName: "noComingGames"
            visible: parent.hasTeams && !parent.hasGames && !screen.page.comingLoading && screen.page.comingProblem === ""
            symbol: "calendar"
            title: panel.text("No games in the next two weeks")
            text: panel.text("When your teams have games, they appear here.")
        }
    }

    Column {
        objectName: "moreGames"
        width: parent.width
        spacing: 10
        readonly property bool hasGames: screen.page.more.length > 0
        AppSectionTitle {
            width: parent.width
            text: panel.text("More games")
            trailing: panel.text("{count} of {limit} followed", {count: screen.page.picked, limit: screen.page.pickLimit})
        }
        Hint { text: panel.text("Follow a single game of any team. Pick a league to see its games.") }
        LeagueMenu {
            anchors.left: parent.left
            league: screen.moreLeague
            onPicked: (code) => screen.moreLeague = code
        }
        GameDayList {
            objectName: "moreList"
            visible: parent.hasGames
            days: screen.page.more
            trailing: "follow"
            onFollow: (id) => sports.togglePick(id)
        }
        SkeletonRows {
            objectName: "moreSkeleton"
            visible: !parent.hasGames && screen.page.moreLoading
            width: parent.width
            count: 3
        }
        InlineNotice {
            objectName: "moreProblem"
            visible: !parent.hasGames && !screen.page.moreLoading && screen.page.moreProblem !== ""
            width: parent.width
            tone: screen.page.unserved ? "info" : "error"
            text: screen.page.moreProblem
            canRetry: !screen.page.unserved
            onRetry: sports.retryMore(screen.moreLeague)
        }
        SportsEmpty {
            objectName: "noMoreGames"
            visible: !parent.hasGames && !screen.page.moreLoading && screen.page.moreProblem === ""
            symbol: "calendar"
            title: panel.text("No games to follow here")
            text: panel.text("There are no games in this league in the next two weeks. Try another league.")
        }
    }

    Column {
        objectName: "bigGames"
        visible: screen.page.big.length > 0
        width: parent.width
        spacing: 10
        AppSectionTitle { width: parent.width; text: panel.text("Big games"); trailing: panel.text("Picked by us") }
        Hint { text: panel.text("The matches everyone talks about. Follow one on its own, whoever's playing.") }
        CardBox {
            width: parent.width
            fill: theme.colors.surface
            stroke: theme.colors.line
            padding: 4
            Column {
                width: parent.width
                Repeater {
                    model: screen.page.big
                    delegate: Column {
                        id: big
                        required property var modelData
                        required property int index
                        width: parent ? parent.width : 0
                        Rectangle {
                            visible: big.index > 0
                            x: 12
                            width: parent.width - 24
                            height: visible ? 1 : 0
                            color: theme.colors.line
                        }
                        Item {
                            objectName: "big:" + big.modelData.id
                            x: 12
                            width: parent.width - 24
                            height: Math.max(bigText.implicitHeight, bigFollow.height) + 20
                            Column {
                                id: bigText
                                anchors.left: parent.left
                                anchors.right: bigFollow.left
                                anchors.rightMargin: 12
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 4
                                Text {
                                    width: parent.width
                                    text: big.modelData.title
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                    horizontalAlignment: Text.AlignLeft
                                    font: theme.font(14, "semibold")
                                    color: theme.colors.ink
                                }
                                Row {
                                    anchors.left: parent.left
                                    spacing: 6
                                    Text {
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: big.modelData.when
                                        textFormat: Text.PlainText
                                        font: theme.font(12, "semibold")
                                        color: theme.colors.inkSecondary
                                    }
                                    LeagueTag { anchors.verticalCenter: parent.verticalCenter; league: big.modelData.league }
                                }
                            }
                            SymbolPill {
                                id: bigFollow
                                objectName: "bigFollow:" + big.modelData.id
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                kind: big.modelData.follow.kind
                                text: big.modelData.follow.label
                                symbol: big.modelData.follow.symbol
                                onClicked: sports.toggleBig(big.modelData.id)
                            }
                        }
                    }
                }
            }
        }
    }
}
