import QtQuick
import Kobble.Enums
import "../.."
import "../../panel"
import ".."

// A followed team: its badge, name and league, a chip per pet that can cheer (a click lets it
// cheer or stop), who cheers now, and the way to stop following it.
Item {
    id: row

    // {id, name, code, league, pets: [{id, name, cheers, label, value, help}], full, cheerers, sentence, remove}.
    required property var team
    property string fullText

    objectName: "teamRow:" + team.id
    height: content.implicitHeight + 20
    Accessible.role: Role.Grouping
    Accessible.name: team.name

    Row {
        id: content
        y: 10
        width: parent.width
        spacing: 12
        TeamBadge {
            id: badge
            anchors.verticalCenter: parent.verticalCenter
            team: ({code: row.team.code, name: row.team.name, highlighted: true})
            size: 34
        }
        Column {
            width: parent.width - badge.width - remove.width - 24
            spacing: 4
            Text {
                width: parent.width
                text: row.team.name
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                font: theme.font(14, "semibold")
                color: theme.colors.ink
            }
            LeagueTag { anchors.left: parent.left; league: row.team.league }
            Row {
                anchors.left: parent.left
                spacing: 6
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: panel.text("Cheered by")
                    textFormat: Text.PlainText
                    font: theme.font(11, "semibold")
                    color: theme.colors.inkSecondary
                }
                Repeater {
                    model: row.team.pets
                    delegate: Item {
                        id: petChip
                        required property var modelData
                        objectName: "cheer:" + row.team.id + ":" + modelData.id
                        width: 28
                        height: 28
                        opacity: modelData.cheers ? 1 : 0.4
                        Accessible.role: Role.CheckBox
                        Accessible.name: modelData.label
                        Accessible.description: modelData.value
                        Accessible.checkable: true
                        Accessible.checked: modelData.cheers
                        Accessible.onToggleAction: sports.toggleCheerer(modelData.id, row.team.id)
                        Avatar { pet: petChip.modelData.id; size: 28 }
                        Rectangle {
                            visible: petChip.modelData.cheers
                            anchors.fill: parent
                            radius: width / 2
                            color: "transparent"
                            border.width: 2.5
                            border.color: theme.colors.primary
                        }
                        HoverHandler { id: petHover }
                        ToolTipText { text: petChip.modelData.help; shown: petHover.hovered }
                        TapHandler { onTapped: sports.toggleCheerer(petChip.modelData.id, row.team.id) }
                    }
                }
            }
            Text {
                objectName: "fullTeam"
                visible: row.team.full
                width: parent.width
                text: row.fullText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                font: theme.font(11, "regular")
                color: theme.colors.inkSecondary
            }
            Row {
                objectName: "cheerersLine"
                visible: !row.team.full && row.team.cheerers.length > 0
                width: parent.width
                spacing: 6
                Row {
                    id: faces
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: -6
                    Repeater {
                        model: row.team.cheerers
                        delegate: Rectangle {
                            required property string modelData
                            width: 20
                            height: 20
                            radius: 10
                            color: "transparent"
                            border.width: 1.5
                            border.color: theme.colors.surface
                            Avatar { anchors.centerIn: parent; pet: parent.modelData; size: 20 }
                        }
                    }
                }
                Text {
                    objectName: "cheerersSentence"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - faces.width - 6
                    text: row.team.sentence
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    font: theme.font(11, "regular")
                    color: theme.colors.inkSecondary
                }
            }
            Row {
                objectName: "noCheerer"
                anchors.left: parent.left
                visible: !row.team.full && row.team.cheerers.length === 0
                spacing: 8
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: panel.text("No pet cheers for this team yet.")
                    textFormat: Text.PlainText
                    font: theme.font(11, "regular")
                    color: theme.colors.inkSecondary
                }
                Text {
                    id: pickPet
                    objectName: "pickPet"
                    anchors.verticalCenter: parent.verticalCenter
                    text: panel.text("Pick a pet")
                    textFormat: Text.PlainText
                    font: theme.font(11, "semibold")
                    color: theme.colors.primary
                    Accessible.role: Role.ButtonMenu
                    Accessible.name: row.team.pickMenu
                    Accessible.onPressAction: petMenu.open()
                    TapHandler { onTapped: petMenu.open() }
                    MenuPopup {
                        id: petMenu
                        y: pickPet.height + 4
                        entries: row.team.pets.map(p => ({label: p.name, key: p.id}))
                        onChosen: (key) => sports.toggleCheerer(key, row.team.id)
                    }
                }
            }
        }
        Rectangle {
            id: remove
            objectName: "remove:" + row.team.id
            readonly property var look: theme.pill("quiet", true)
            anchors.verticalCenter: parent.verticalCenter
            width: look.minimumHeight
            height: look.minimumHeight
            radius: height / 2
            color: look.fill
            border.width: look.borderWidth
            border.color: look.border
            scale: removePress.pressed && !theme.reduceMotion ? look.pressedScale : 1
            Accessible.role: Role.Button
            Accessible.name: row.team.remove
            Accessible.onPressAction: sports.removeTeam(row.team.id)
            Icon {
                anchors.centerIn: parent
                width: 11
                height: 11
                name: "xmark"
                weight: "bold"
                color: remove.look.label
            }
            TapHandler { id: removePress; onTapped: sports.removeTeam(row.team.id) }
        }
    }
}
