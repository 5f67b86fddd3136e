import QtQuick
import Kobble.Enums
import ".."
import "../kit"
import "../panel"

// "While you were away": an episode played beat by beat for 20 seconds, then resting on its last
// frame with the teaser, the share button and, when the episode's cliffhanger is still open, the
// way to talk to its pet.
Rectangle {
    id: view

    // Set by the router: the episode's stored text, and the chip's and the line's words (null for
    // the usual ones).
    property string episode
    property var kicker
    property var subtitle

    readonly property var page: recap.revision >= 0 ? recap.page() : ({})
    readonly property var frame: recap.frame
    readonly property var cards: page.cards || []

    implicitWidth: page.width || 940
    implicitHeight: 600
    color: theme.colors.surface
    LayoutMirroring.enabled: theme.rightToLeft
    LayoutMirroring.childrenInherit: true
    Accessible.role: Role.Pane

    Component.onCompleted: recap.play(episode, kicker === undefined ? null : kicker, subtitle === undefined ? null : subtitle)

    // Never more often than 15 times a second, and not at all once the last frame shows (at once
    // with reduced motion).
    Timer {
        objectName: "playback"
        interval: Math.ceil(1000 / 15)
        repeat: true
        running: !view.frame.done
        onTriggered: recap.tick()
    }

    Column {
        id: content
        anchors.fill: parent
        anchors.margins: 32
        spacing: 20

        Row {
            objectName: "progress"
            width: parent.width
            spacing: 6
            Repeater {
                model: view.cards.length
                delegate: Rectangle {
                    required property int index
                    objectName: "segment"
                    readonly property real fraction: view.frame.fractions[index] || 0
                    width: (content.width - 6 * (view.cards.length - 1)) / view.cards.length
                    height: 5
                    radius: height / 2
                    color: theme.colors.track
                    Rectangle {
                        anchors.left: parent.left
                        width: parent.width * parent.fraction
                        height: parent.height
                        radius: height / 2
                        color: theme.colors.ink
                    }
                }
            }
        }

        Item {
            width: parent.width
            height: Math.max(kickerChip.height, close.height)
            Row {
                anchors.left: parent.left
                anchors.right: clock.left
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                spacing: 14
                Chip {
                    id: kickerChip
                    objectName: "kicker"
                    anchors.verticalCenter: parent.verticalCenter
                    text: view.page.kicker || ""
                    bg: "#FFE9D9"
                    fg: "#8A300A"
                    size: 13
                }
                Text {
                    objectName: "subtitle"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, parent.width - kickerChip.width - 14)
                    text: view.page.subtitle || ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: theme.font(15, "regular")
                    color: theme.colors.inkSecondary
                }
            }
            Text {
                id: clock
                objectName: "clock"
                anchors.right: close.left
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                text: view.frame.clock
                textFormat: Text.PlainText
                font: theme.font(14, "regular")
                color: theme.colors.inkSecondary
            }
            Rectangle {
                id: close
                objectName: "close"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                height: 36
                radius: 18
                color: "transparent"
                border.width: 2
                border.color: theme.colors.ink
                Accessible.role: Role.Button
                Accessible.name: recap.text("Close")
                Accessible.onPressAction: recap.close()
                Icon {
                    anchors.centerIn: parent
                    width: 14
                    height: 14
                    name: "xmark"
                    weight: "bold"
                    color: theme.colors.ink
                }
                TapHandler { onTapped: recap.close() }
            }
        }

        Text {
            objectName: "title"
            width: parent.width
            text: view.page.title || ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font: theme.font(34, "semibold")
            color: theme.colors.ink
            horizontalAlignment: Text.AlignLeft
        }

        Row {
            id: cardsRow
            objectName: "cards"
            spacing: 14
            Repeater {
                model: view.cards
                delegate: BeatCard {
                    required property var modelData
                    required property int index
                    objectName: "beat:" + index
                    beat: modelData
                    width: view.page.cardWidth
                    height: 318
                    opacity: index < view.frame.revealed ? 1 : 0.55
                    Behavior on opacity {
                        enabled: !theme.reduceMotion
                        NumberAnimation { duration: 300; easing.type: Easing.OutCubic }
                    }
                }
            }
        }
    }

    Item {
        objectName: "footer"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 32
        height: Math.max(share.implicitHeight, teaser.implicitHeight)
        Row {
            id: teaser
            objectName: "nextTime"
            visible: (view.page.nextTime || "") !== ""
            anchors.left: parent.left
            anchors.right: buttons.left
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            Text {
                id: nextLabel
                text: recap.text("Next time: ")
                textFormat: Text.PlainText
                font: theme.font(17, "semibold")
                color: theme.colors.ink
            }
            Text {
                objectName: "teaser"
                width: Math.max(0, teaser.width - nextLabel.width)
                text: view.page.nextTime || ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: theme.slanted(17, "regular")
                color: theme.colors.ink
                horizontalAlignment: Text.AlignLeft
            }
        }
        Row {
            id: buttons
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            PillButton {
                id: share
                objectName: "share"
                look: theme.pill("outlined", false)
                reduceMotion: theme.reduceMotion
                text: recap.text("Share episode")
                onClicked: recap.share()
            }
            PillButton {
                objectName: "talk"
                visible: (view.page.talk || "") !== ""
                look: theme.pill("primary", false)
                reduceMotion: theme.reduceMotion
                text: recap.text("Talk to {name}", {name: view.page.talk || ""})
                onClicked: recap.talk()
            }
        }
    }
}
