import QtQuick
import ".."
import "../kit"
import "../panel"
import "../settings"

// The teams the scores helper follows, picked league by league without leaving the settings:
// the league's teams as chips, followed ones marked.
Column {
    id: picker

    // Opens on a league the service lists.
    property string league: scoresTeams.firstLeague()
    readonly property var page: { scoresTeams.revision; return scoresTeams.page(picker.league) }

    objectName: "scoresTeamPicker"
    width: parent ? parent.width : 0
    spacing: 10

    Text { text: panel.text("Teams"); textFormat: Text.PlainText; font: theme.font(16, "semibold"); color: theme.colors.ink }
    ChoiceMenu {
        objectName: "league"
        visible: picker.page.leagues.length > 0
        options: picker.page.leagues
        selection: picker.league
        Accessible.name: panel.text("League")
        onChosen: (code) => picker.league = code
    }
    Text {
        objectName: "teamsNote"
        visible: text !== ""
        width: picker.width
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        text: picker.page.problem !== "" ? picker.page.problem : picker.page.loading ? panel.text("Loading the teams…") : ""
        textFormat: Text.PlainText
        font: theme.font(12, "regular")
        color: theme.colors.inkSecondary
    }
    Flow {
        width: picker.width
        spacing: 6
        Repeater {
            model: picker.page.teams
            delegate: OptionChip {
                required property var modelData
                objectName: "team:" + modelData.id
                label: modelData.name
                selected: modelData.followed
                onClicked: scoresTeams.toggle(picker.league, modelData.id)
            }
        }
    }
}
