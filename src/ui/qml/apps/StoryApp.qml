import QtQuick
import Kobble.Enums
import ".."
import "../kit"
import "../panel"
import "../panel/apps"
import "../settings"

// The household's story at a glance: a pet waiting to talk, this morning's episode, the mood of
// the house, the chaos level, rumours, truces, crews, borrowed things and how the story goes.
Column {
    id: page

    readonly property var story_: story.revision >= 0 ? story.page() : ({})
    function tone(value) { return value.charAt(0) === "#" ? value : theme.colors[value] }

    objectName: "storyApp"
    width: parent ? parent.width : 380
    spacing: 14

    component Avatars: Row {
        property var pets: []
        property real size: 30
        spacing: -10
        Repeater {
            model: parent.pets
            delegate: Avatar {
                required property var modelData
                pet: modelData
                revision: story.revision
                size: parent.size
            }
        }
    }

    CardBox {
        objectName: "talkCard"
        visible: page.story_.talk !== undefined && page.story_.talk.pet !== undefined
        width: page.width
        fill: theme.colors.selectedFill
        stroke: theme.colors.warmLine
        padding: 16
        Accessible.role: Role.Grouping
        Row {
            width: parent.width
            spacing: 12
            Avatar {
                pet: page.story_.talk ? page.story_.talk.pet || "" : ""
                revision: story.revision
                size: 48
            }
            Column {
                width: parent.width - 60
                spacing: 8
                Text {
                    width: parent.width
                    text: page.story_.talk ? page.story_.talk.line || "" : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: theme.font(16, "semibold")
                    color: theme.colors.ink
                    horizontalAlignment: Text.AlignLeft
                }
                Flow {
                    width: parent.width
                    spacing: 8
                    PillButton {
                        objectName: "talkResolve"
                        look: theme.pill("primary", true)
                        reduceMotion: theme.reduceMotion
                        text: page.story_.talk ? page.story_.talk.resolve || "" : ""
                        onClicked: story.talk(true)
                    }
                    PillButton {
                        objectName: "talkDismiss"
                        look: theme.pill("outlined", true)
                        reduceMotion: theme.reduceMotion
                        text: page.story_.talk ? page.story_.talk.dismiss || "" : ""
                        onClicked: story.talk(false)
                    }
                }
            }
        }
    }

    Rectangle {
        objectName: "episodeCard"
        width: page.width
        height: episodeRow.implicitHeight + 24
        radius: 16
        color: theme.colors.softFill
        Accessible.role: Role.Grouping
        Row {
            id: episodeRow
            x: 12
            width: parent.width - 24
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                symbol: "play.rectangle.fill"
                tint: "#5B8DEF"
                size: 40
                Accessible.ignored: true
            }
            Column {
                width: parent.width - 40 - watch.width - shareButton.width - 36
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Text {
                    objectName: "episodeTitle"
                    width: parent.width
                    text: page.story_.episode.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: theme.font(15, "semibold")
                    color: theme.colors.ink
                    horizontalAlignment: Text.AlignLeft
                }
                Text {
                    objectName: "episodeText"
                    width: parent.width
                    text: page.story_.episode.text
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: theme.font(12, "regular")
                    color: theme.colors.inkSecondary
                    horizontalAlignment: Text.AlignLeft
                }
            }
            PillButton {
                id: watch
                objectName: "watch"
                anchors.verticalCenter: parent.verticalCenter
                enabled: page.story_.episode.available
                look: theme.pill("primary", true)
                reduceMotion: theme.reduceMotion
                text: story.text("Watch")
                onClicked: story.watch()
            }
            PillButton {
                id: shareButton
                objectName: "share"
                anchors.verticalCenter: parent.verticalCenter
                look: theme.pill("outlined", true)
                reduceMotion: theme.reduceMotion
                text: story.text("Share\u2026")
                onClicked: story.share()
            }
        }
    }

    Rectangle {
        objectName: "householdRow"
        visible: page.story_.household !== undefined
        width: page.width
        height: householdText.implicitHeight + 20
        radius: 12
        color: theme.colors.selectedFill
        border.width: 1
        border.color: theme.colors.warmLine
        Accessible.role: Role.Button
        Accessible.name: page.story_.household ? page.story_.household.accessible : ""
        Accessible.onPressAction: story.openHousehold()
        Row {
            id: householdText
            x: 12
            width: parent.width - 24
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Text {
                id: mood
                anchors.verticalCenter: parent.verticalCenter
                text: page.story_.household ? page.story_.household.label : ""
                textFormat: Text.PlainText
                font: theme.font(14, "semibold")
                color: theme.colors.ink
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, parent.width - mood.width - map.width - chevron.width - 24)
                text: page.story_.household ? page.story_.household.reason : ""
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                font: theme.font(12, "regular")
                color: theme.colors.inkSecondary
                horizontalAlignment: Text.AlignLeft
            }
            Text {
                id: map
                anchors.verticalCenter: parent.verticalCenter
                text: story.text("Map")
                textFormat: Text.PlainText
                font: theme.font(12, "semibold")
                color: theme.colors.inkSecondary
            }
            Icon {
                id: chevron
                anchors.verticalCenter: parent.verticalCenter
                width: 11
                height: 11
                name: LayoutMirroring.enabled ? "chevron.left" : "chevron.right"
                color: theme.colors.inkSecondary
            }
        }
        TapHandler { onTapped: story.openHousehold() }
    }

    Column {
        objectName: "chaos"
        visible: page.story_.chaos !== undefined
        width: page.width
        spacing: 8
        Item {
            width: parent.width
            height: chaosTitle.implicitHeight
            Text {
                id: chaosTitle
                anchors.left: parent.left
                text: story.text("Chaos level")
                textFormat: Text.PlainText
                font: theme.font(15, "semibold")
                color: theme.colors.ink
            }
            Text {
                objectName: "chaosHint"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: page.story_.chaos ? page.story_.chaos.hint : ""
                textFormat: Text.PlainText
                font: theme.font(13, "regular")
                color: theme.colors.inkSecondary
            }
        }
        PillSegments {
            objectName: "chaosLevels"
            width: parent.width
            options: (page.story_.chaos ? page.story_.chaos.options : []).map(o => ({value: o.value, label: o.label, bg: page.tone(o.bg), fg: page.tone(o.fg)}))
            selection: page.story_.chaos ? page.story_.chaos.level : ""
            onChosen: value => story.setChaos(value)
        }
    }

    Column {
        objectName: "rumorMill"
        visible: (page.story_.rumors || []).length > 0
        width: page.width
        spacing: 8
        AppSectionTitle { text: story.text("Rumor mill") }
        Repeater {
            model: page.story_.rumors || []
            delegate: Column {
                required property var modelData
                objectName: "rumor"
                width: page.width
                spacing: 3
                Accessible.role: Role.StaticText
                Accessible.name: modelData.sentence + ". " + modelData.teller + (modelData.chip !== "" ? ". " + modelData.chip : "")
                Text {
                    width: parent.width
                    text: modelData.sentence
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: theme.font(14, "regular")
                    color: theme.colors.ink
                    horizontalAlignment: Text.AlignLeft
                }
                Row {
                    // As wide as the rumour, so a right-to-left page starts it at the right edge.
                    width: parent.width
                    spacing: 6
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.teller
                        textFormat: Text.PlainText
                        font: theme.font(12, "regular")
                        color: theme.colors.inkSecondary
                    }
                    Chip {
                        objectName: "spin"
                        visible: modelData.chip !== ""
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.chip
                        bg: page.tone(modelData.chipBg)
                        fg: page.tone(modelData.chipFg)
                        size: 11
                    }
                }
            }
        }
    }

    Repeater {
        model: [{id: "truces", title: story.text("Truces"), rows: page.story_.truces || []},
                {id: "crews", title: story.text("Crews"), rows: page.story_.crews || []}]
        delegate: Column {
            required property var modelData
            objectName: modelData.id
            visible: modelData.rows.length > 0
            width: page.width
            spacing: 6
            AppSectionTitle { text: parent.modelData.title }
            Repeater {
                model: parent.modelData.rows
                delegate: Row {
                    required property var modelData
                    width: page.width
                    spacing: 8
                    Accessible.role: Role.StaticText
                    Accessible.name: modelData.title + ". " + modelData.detail
                    Avatars {
                        anchors.verticalCenter: parent.verticalCenter
                        pets: modelData.pets
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 1
                        Text { text: modelData.title; textFormat: Text.PlainText; font: theme.font(15, "semibold"); color: theme.colors.ink }
                        Text { text: modelData.detail; textFormat: Text.PlainText; font: theme.font(12, "regular"); color: theme.colors.inkSecondary }
                    }
                }
            }
        }
    }

    Column {
        objectName: "borrowedThings"
        visible: (page.story_.borrowed || []).length > 0
        width: page.width
        spacing: 8
        AppSectionTitle { text: story.text("Borrowed things") }
        Repeater {
            model: page.story_.borrowed || []
            delegate: BorrowedAnswer {
                required property var modelData
                thing: modelData
                width: page.width
            }
        }
    }

    Column {
        objectName: "storySettings"
        width: page.width
        AppSectionTitle { text: story.text("How the story goes") }
        SettingsRow {
            title: story.text("Step in on pet drama")
            subtitle: story.text("Off: the pets live their own lives and settle fights, borrowed things and police cases themselves, so nothing waits for you. On: those come to you as a card to answer.")
            PetToggle {
                objectName: "stepIn"
                checked: page.story_.stepIn
                Accessible.name: story.text("Step in on pet drama")
                onToggled: on => story.setStepIn(on)
            }
        }
        Divider { width: parent.width }
        SettingsRow {
            title: story.text("Episodes")
            subtitle: story.text("\"While you were away\" after 2+ hours, or the first time you're back each day.")
            ChoiceMenu {
                objectName: "episodeStyle"
                width: 160
                options: page.story_.styles
                selection: page.story_.episodeStyle
                Accessible.name: story.text("Episodes")
                onChosen: value => story.setEpisodeStyle(value)
            }
        }
    }
}
