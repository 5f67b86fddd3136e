import QtQuick
import "../.."
import "../../kit"
import "../../panel"
import "../../panel/apps"
import "../../helpers"
import ".."

// The Teams tab: the chosen league's teams as chips (a click follows or unfollows), and the
// followed teams, each with the pets that cheer for it. Inline it shows its own finder bar and
// banner; in the sports app the app's pinned top and banner do.
Column {
    id: screen

    property bool inline: false

    readonly property var page: { sports.revision; return sports.teams() }

    objectName: "teamsView"
    width: parent ? parent.width : 380
    spacing: 24

    Component.onCompleted: Qt.callLater(sports.showTeams)
    Component.onDestruction: sports.leaveTeams()

    TeamFinderBar { visible: screen.inline }
    ActionOutcomeBanner {
        visible: screen.inline && screen.page.outcome !== undefined && screen.page.outcome !== null
        width: parent.width
        outcome: visible ? screen.page.outcome : ({kind: "working", title: ""})
        choices: visible && screen.page.outcome.kind === "failure" && screen.page.outcome.retryable
                 ? [{label: panel.text("Retry"), primary: true}] : []
        onChose: sports.retryTeams()
        onDismissed: sports.dismissOutcome()
    }

    Column {
        objectName: "finderSection"
        width: parent.width
        spacing: 10
        AppSectionTitle {
            width: parent.width
            text: screen.page.title
            trailing: screen.page.count
        }
        Flow {
            objectName: "teamChips"
            visible: screen.page.hasTeams && screen.page.matches.length > 0
            width: parent.width
            spacing: 6
            Repeater {
                model: screen.page.matches
                delegate: Reveal {
                    id: found
                    required property var modelData
                    required property int index
                    width: teamChip.width
                    height: teamChip.height
                    OptionChip {
                        id: teamChip
                        objectName: "team:" + found.modelData.id
                        label: found.modelData.name
                        selected: found.modelData.followed
                        onClicked: sports.pickTeam(found.modelData.id)
                    }
                }
            }
        }
        SportsEmpty {
            objectName: "noTeamMatches"
            visible: (screen.page.hasTeams && screen.page.matches.length === 0)
                     || (!screen.page.hasTeams && !screen.page.loading && !screen.page.problem)
            symbol: "magnifyingglass"
            title: panel.text("No team matches")
            text: panel.text("Try a different spelling, or another league.")
        }
        SkeletonChips {
            objectName: "teamSkeleton"
            visible: !screen.page.hasTeams && screen.page.loading
            width: parent.width
            count: 10
        }
        InlineNotice {
            objectName: "teamsProblem"
            visible: !screen.page.hasTeams && !screen.page.loading && screen.page.problem !== undefined && screen.page.problem !== null
            width: parent.width
            tone: visible && screen.page.problem.online ? "error" : "info"
            text: visible ? screen.page.problem.text : ""
            canRetry: visible && screen.page.problem.online
            onRetry: sports.retryLeagueLoad()
        }
    }

    Column {
        objectName: "yourTeams"
        width: parent.width
        spacing: 10
        AppSectionTitle {
            width: parent.width
            text: panel.text("Your teams")
            trailing: screen.page.yourTeamsCount
        }
        SportsEmpty {
            objectName: "noTeamsYet"
            visible: screen.page.followed.length === 0
            symbol: "person.2"
            title: panel.text("No teams yet")
            text: panel.text("Find your team below. Your pets will cheer for it, and its games show up under Games.")
        }
        CardBox {
            visible: screen.page.followed.length > 0
            width: parent.width
            fill: theme.colors.surface
            stroke: theme.colors.line
            padding: 4
            Column {
                width: parent.width
                Repeater {
                    model: screen.page.followed
                    delegate: Column {
                        id: entry
                        required property var modelData
                        required property int index
                        width: parent ? parent.width : 0
                        Rectangle {
                            objectName: "divider"
                            visible: entry.index > 0
                            x: 12
                            width: parent.width - 24
                            height: visible ? 1 : 0
                            color: theme.colors.line
                        }
                        TeamRow {
                            x: 12
                            width: parent.width - 24
                            team: entry.modelData
                            fullText: screen.page.fullText
                        }
                    }
                }
            }
        }
        Text {
            objectName: "limitNote"
            visible: screen.page.limitNote
            width: parent.width
            text: panel.text("You can follow up to 10 teams.")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            font: theme.font(12, "regular")
            color: theme.colors.inkSecondary
        }
    }
}
