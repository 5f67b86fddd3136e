import QtQuick
import Kobble.Enums
import "../../kit"
import ".."

// Quick settings: how chaotic the household is and how active the pets are, their volume and a
// mute, speech blips, ambient sounds, bubbles, visitor marks, the island where a screen has one,
// and half an hour of quiet. Every control writes through the model, and the stage follows.
Rectangle {
    id: quick

    readonly property var s: { cards.revision; return cards.quick() }

    objectName: "quickSettings"
    height: column.implicitHeight + 24
    radius: 16
    color: theme.colors.softFill

    Column {
        id: column
        x: 14
        y: 12
        width: quick.width - 28
        spacing: 12

        Text {
            text: panel.text("Quick settings")
            textFormat: Text.PlainText
            color: theme.colors.inkSecondary
            font: {
                const f = theme.font(12, "bold", 0.9)
                f.capitalization = Font.AllUppercase
                return f
            }
        }
        Row {
            width: parent.width
            spacing: 14
            Column {
                width: (parent.width - 14) / 2
                spacing: 5
                CardText { objectName: "chaosTitle"; text: panel.text("Chaos level"); weight: "semibold" }
                PillSegments {
                    objectName: "chaosDial"
                    width: parent.width
                    compact: true
                    options: (quick.s.chaos || []).map(c => ({value: c.id, label: c.label,
                        bg: quick.s.chaosBg !== "" ? quick.s.chaosBg : theme.colors.segmentThumb,
                        fg: quick.s.chaosFg !== "" ? quick.s.chaosFg : theme.colors.ink}))
                    selection: quick.s.chaosChosen
                    onChosen: value => cards.setChaos(value)
                }
                CardText { width: parent.width; text: quick.s.chaosHint || ""; size: 11; secondary: true; maximumLineCount: 2; elide: Text.ElideRight }
            }
            Column {
                width: (parent.width - 14) / 2
                spacing: 5
                CardText { text: panel.text("Activity"); weight: "semibold" }
                PillSegments {
                    objectName: "activityDial"
                    width: parent.width
                    compact: true
                    options: (quick.s.activity || []).map(c => ({value: c.id, label: c.label,
                        bg: theme.colors.segmentThumb, fg: theme.colors.ink}))
                    selection: quick.s.activityChosen
                    onChosen: value => cards.setActivity(value)
                }
                CardText { width: parent.width; text: quick.s.activityDetail || ""; size: 11; secondary: true; maximumLineCount: 2; elide: Text.ElideRight }
            }
        }
        Item {
            width: parent.width
            height: 30
            Rectangle {
                id: mute
                objectName: "mute"
                anchors.left: parent.left
                width: 30
                height: 30
                radius: 15
                color: quick.s.soundsOn ? theme.colors.surface : theme.colors.segmentTrack
                border.color: theme.colors.line
                border.width: 1.5
                Accessible.role: Role.Button
                Accessible.name: quick.s.muteLabel || ""
                activeFocusOnTab: true
                Keys.onSpacePressed: cards.toggleSounds()
                Keys.onReturnPressed: cards.toggleSounds()
                Keys.onEnterPressed: cards.toggleSounds()
                Accessible.focusable: true
                Accessible.onPressAction: cards.toggleSounds()
                FocusRing { radius: 18 }
                Icon {
                    anchors.centerIn: parent
                    width: 14
                    height: 14
                    name: quick.s.volumeSymbol || ""
                    color: quick.s.soundsOn ? theme.colors.ink : theme.colors.inkSecondary
                }
                MouseArea { anchors.fill: parent; onClicked: cards.toggleSounds() }
            }
            CardText {
                id: volumeTitle
                anchors.left: mute.right
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                text: panel.text("Pet volume")
                weight: "semibold"
                secondary: !quick.s.soundsOn
                wrapMode: Text.NoWrap
            }
            LevelSlider {
                id: slider
                objectName: "volume"
                anchors.left: volumeTitle.right
                anchors.leftMargin: 10
                width: parent.width - 40 - volumeTitle.width - 10 - 48
                height: 24
                anchors.verticalCenter: parent.verticalCenter
                value: quick.s.volume || 0
                enabled: quick.s.soundsOn === true
                opacity: enabled ? 1 : 0.45
                Accessible.name: panel.text("Pet volume")
                Accessible.description: quick.s.percentSpoken || ""
                onMoved: (level) => cards.setVolume(level)
                onPressedChanged: if (!pressed) cards.volumeReleased()
            }
            Text {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 38
                horizontalAlignment: Text.AlignRight
                text: quick.s.percent || ""
                textFormat: Text.PlainText
                color: theme.colors.inkSecondary
                font: theme.font(12, "semibold")
                Accessible.ignored: true
            }
        }
        Flow {
            width: parent.width
            spacing: 8
            QuickToggle {
                objectName: "speechBlips"
                symbol: "bubble.left.fill"
                title: panel.text("Speech blips")
                checked: quick.s.talking === true
                enabled: quick.s.soundsOn === true
                onToggled: on => cards.setTalking(on)
            }
            QuickToggle {
                objectName: "ambientSounds"
                symbol: "waveform"
                title: panel.text("Ambient sounds")
                checked: quick.s.ambient === true
                enabled: quick.s.soundsOn === true
                onToggled: on => cards.setAmbient(on)
            }
            QuickMenu {
                objectName: "bubbles"
                symbol: "text.bubble.fill"
                title: quick.s.bubbles || ""
                label: panel.text("Speech bubbles")
                choices: quick.s.speech || []
                chosen: quick.s.speechChosen || ""
                current: (quick.s.speech || []).filter(c => c.id === quick.s.speechChosen).map(c => c.label).join("")
                onPicked: id => cards.setSpeech(id)
            }
            QuickMenu {
                objectName: "visitors"
                symbol: "person.crop.circle.badge.questionmark"
                title: quick.s.visitorsChip || ""
                label: panel.text("Show visiting pets as")
                choices: quick.s.visitors || []
                chosen: quick.s.visitorsChosen || ""
                current: quick.s.visitorsLabel || ""
                onPicked: id => cards.setVisitors(id)
            }
            QuickToggle {
                objectName: "notchPlay"
                visible: quick.s.notchShown === true
                symbol: "rectangle.topthird.inset.filled"
                title: panel.text("Island at the top of the screen")
                checked: quick.s.notchOn === true
                onToggled: on => cards.setNotch(on)
            }
            QuickMenu {
                objectName: "quiet"
                chevron: false
                symbol: quick.s.quietSymbol || ""
                title: quick.s.quietTitle || ""
                label: quick.s.quietTitle || ""
                onClicked: cards.quiet()
            }
        }
    }
}
