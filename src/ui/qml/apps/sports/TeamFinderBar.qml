import QtQuick
import Kobble.Enums
import "../../panel"
import "../../panel/apps"

// The head of the teams screen: how many teams are followed, the league menu beside the team
// search, and a chip per followed team, whose click stops following it.
Column {
    id: bar

    readonly property var page: { sports.revision; return sports.teams() }

    objectName: "teamFinder"
    width: parent ? parent.width : 340
    spacing: 8

    AppSectionTitle {
        width: parent.width
        text: panel.text("Find a team")
        trailing: bar.page.followedCount
    }

    Row {
        width: parent.width
        spacing: 10
        LeagueMenu {
            id: leagueMenu
            anchors.verticalCenter: parent.verticalCenter
            league: bar.page.league
            onPicked: (code) => sports.setLeague(code)
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - leagueMenu.width - 10
            height: 36
            radius: 18
            color: theme.colors.softFill
            Icon {
                id: glass
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 12
                height: 12
                name: "magnifyingglass"
                color: theme.colors.inkSecondary
                Accessible.ignored: true
            }
            TextInput {
                id: field
                objectName: "teamSearch"
                anchors.left: glass.right
                anchors.leftMargin: 6
                anchors.right: clear.visible ? clear.left : parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                // As tall as the hint too, whose glyphs may stand taller than the typed name's.
                height: Math.max(implicitHeight, hint.implicitHeight)
                text: bar.page.query
                font: theme.font(14, "regular")
                color: theme.colors.ink
                clip: true
                Accessible.role: Role.EditableText
                Accessible.name: panel.text("Search teams")
                onTextEdited: sports.setQuery(text)
                Text {
                    id: hint
                    visible: field.text === ""
                    anchors.verticalCenter: parent.verticalCenter
                    text: panel.text("Search teams")
                    textFormat: Text.PlainText
                    font: theme.font(14, "regular")
                    color: theme.colors.inkSecondary
                }
            }
            Icon {
                id: clear
                objectName: "clearTeamSearch"
                visible: bar.page.query !== ""
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 14
                height: 14
                name: "xmark.circle.fill"
                color: theme.colors.inkSecondary
                Accessible.role: Role.Button
                Accessible.name: panel.text("Clear search")
                Accessible.onPressAction: sports.setQuery("")
                TapHandler { onTapped: sports.setQuery("") }
            }
        }
    }

    Flickable {
        objectName: "followedChips"
        visible: bar.page.chips.length > 0
        width: parent.width
        height: visible ? 26 : 0
        contentWidth: Math.max(chips.implicitWidth, width)
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Accessible.role: Role.List
        Accessible.name: panel.text("Teams you follow")
        Row {
            id: chips
            anchors.left: parent.left
            spacing: 6
            Repeater {
                model: bar.page.chips
                delegate: Rectangle {
                    id: chip
                    required property var modelData
                    objectName: "chip:" + modelData.id
                    width: chipRow.implicitWidth + 20
                    height: 26
                    radius: 13
                    color: modelData.current ? theme.colors.selectedFill : theme.colors.softFill
                    Accessible.role: Role.Button
                    Accessible.name: modelData.accessible
                    Accessible.onPressAction: sports.removeTeam(modelData.id)
                    Row {
                        id: chipRow
                        anchors.centerIn: parent
                        spacing: 5
                        Text {
                            objectName: "chipName"
                            anchors.verticalCenter: parent.verticalCenter
                            text: chip.modelData.name
                            textFormat: Text.PlainText
                            maximumLineCount: 1
                            font: theme.font(12, "semibold")
                            color: chip.modelData.current ? theme.colors.ink : theme.colors.inkSecondary
                        }
                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 8
                            height: 8
                            name: "xmark"
                            weight: "bold"
                            color: theme.colors.inkSecondary
                        }
                    }
                    HoverHandler { id: hover }
                    ToolTipText { text: chip.modelData.help; shown: hover.hovered }
                    TapHandler { onTapped: sports.removeTeam(chip.modelData.id) }
                }
            }
        }
    }
}
