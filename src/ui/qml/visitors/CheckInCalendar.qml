import QtQuick
import Kobble.Enums
import ".."
import "../panel"

// The daily check-in: the week from Sunday or the event's own days, each with its reward, the
// streak and the free catch-up, today's reward, the lost and found and a word on missed days.
// `card` comes from visitors.checkIn().
Rectangle {
    id: card

    required property var card
    property bool menuOpen: false

    objectName: "checkInCalendar"
    implicitHeight: column.implicitHeight + 32
    radius: 16
    color: "white"
    border.width: 2
    border.color: theme.colors.ink

    Column {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 12

        Text { objectName: "checkInTitle"; width: parent.width; horizontalAlignment: Text.AlignLeft; text: card.card.title; textFormat: Text.PlainText; color: theme.colors.bubbleInk; font: theme.font(20, "semibold") }
        Row {
            spacing: 6
            Icon { anchors.verticalCenter: parent.verticalCenter; width: 16; height: 16; name: "flame.fill"; color: theme.colors.primary }
            Text { objectName: "streak"; anchors.verticalCenter: parent.verticalCenter; text: card.card.streak; textFormat: Text.PlainText; color: theme.colors.bubbleInk; font: theme.font(15, "semibold") }
            Text { objectName: "catchUp"; anchors.verticalCenter: parent.verticalCenter; text: card.card.catchUp; textFormat: Text.PlainText; color: theme.colors.bubbleInk; font: theme.font(15, "regular") }
        }
        Grid {
            id: grid
            columns: 4
            spacing: 8
            readonly property real cellWidth: (column.width - 3 * spacing) / 4
            Repeater {
                model: card.card.days
                Rectangle {
                    required property var modelData
                    objectName: "day:" + modelData.index + (modelData.today ? ":today" : "") + (modelData.claimed ? ":claimed" : "")
                    width: grid.cellWidth
                    height: Math.max(104, cell.implicitHeight + 20)
                    radius: 14
                    color: modelData.claimed ? "#E9F8F4" : modelData.today ? "#FFF4EC" : modelData.rare ? "#FFF8E1" : modelData.finale ? "#FFF0F5" : "white"
                    border.width: modelData.today ? 2.5 : 1.5
                    border.color: modelData.today ? theme.colors.bubbleInk : modelData.rare ? theme.colors.gold : theme.colors.cardLine
                    Accessible.role: Role.StaticText
                    Accessible.name: modelData.header + " " + modelData.label
                    Column {
                        id: cell
                        anchors.centerIn: parent
                        width: parent.width - 12
                        spacing: 6
                        Text { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: modelData.header; textFormat: Text.PlainText; color: modelData.claimed ? "#0B5A54" : modelData.finale ? "#8A1D4A" : theme.colors.cardSecondaryText; font: theme.font(12, "semibold") }
                        Item {
                            width: parent.width
                            height: 40
                            Image { anchors.centerIn: parent; visible: modelData.rare; width: 40; height: 40; source: modelData.rare ? "image://visitors/frog/" + modelData.frog : ""; sourceSize: Qt.size(Math.ceil(40 * Screen.devicePixelRatio), Math.ceil(40 * Screen.devicePixelRatio)) }
                            Icon { anchors.centerIn: parent; visible: !modelData.rare; width: modelData.finale ? 30 : 24; height: width; name: modelData.symbol; weight: "medium"; color: modelData.finale ? theme.colors.gold : modelData.mystery ? theme.colors.cardSecondaryText : theme.colors.bubbleInk }
                        }
                        PillButton {
                            objectName: "claim"
                            visible: modelData.claimable
                            anchors.horizontalCenter: parent.horizontalCenter
                            look: theme.pill("primary", true)
                            reduceMotion: theme.reduceMotion
                            text: visitors.text("Claim")
                            onClicked: visitors.claimCheckIn()
                        }
                        Text { visible: !modelData.claimable; width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight; text: modelData.label; textFormat: Text.PlainText; color: theme.colors.cardSecondaryText; font: theme.font(12, "regular") }
                    }
                    Rectangle { // the claimed badge
                        visible: modelData.claimed
                        x: parent.width - width / 2 - 4
                        y: -width / 2 + 4
                        width: 20; height: 20; radius: 10
                        color: "white"
                        Icon { anchors.fill: parent; name: "checkmark.circle.fill"; color: "#14A39A" }
                    }
                    Rectangle { // the rare badge
                        visible: modelData.rare
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: -height / 2 - 2
                        width: rareText.implicitWidth + 12
                        height: rareText.implicitHeight + 4
                        radius: height / 2
                        color: theme.colors.gold
                        Text { id: rareText; anchors.centerIn: parent; text: visitors.text("RARE PET"); textFormat: Text.PlainText; color: "#5A3E00"; font: theme.font(11, "bold") }
                    }
                }
            }
        }
        Text { objectName: "todayLine"; width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: card.card.todayLine; textFormat: Text.PlainText; color: theme.colors.bubbleInk; font: theme.font(14, "regular") }
        Column {
            objectName: "lostAndFound"
            visible: card.card.extras.length > 0
            width: parent.width
            spacing: 6
            Item {
                width: parent.width
                height: claimOne.implicitHeight
                Text { anchors.left: parent.left; anchors.verticalCenter: parent.verticalCenter; text: visitors.text("Lost and found"); textFormat: Text.PlainText; color: theme.colors.bubbleInk; font: theme.font(14, "semibold") }
                PillButton {
                    id: claimOne
                    objectName: "claimOne"
                    anchors.right: parent.right
                    enabled: card.card.extrasOpen
                    look: theme.pill("outlined", true)
                    reduceMotion: theme.reduceMotion
                    text: visitors.text("Claim one")
                    onClicked: card.menuOpen = !card.menuOpen
                }
            }
            Repeater {
                model: card.menuOpen && card.card.extrasOpen ? card.card.extras : []
                PillButton {
                    required property var modelData
                    required property int index
                    objectName: "extra:" + index
                    look: theme.pill("quiet", true)
                    reduceMotion: theme.reduceMotion
                    text: modelData.label
                    onClicked: { card.menuOpen = false; visitors.claimExtra(modelData.item, modelData.index) }
                }
            }
        }
        Rectangle {
            width: parent.width
            height: note.implicitHeight + 24
            radius: 12
            color: "#F6F4F8"
            Text { id: note; x: 12; y: 12; width: parent.width - 24; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: visitors.text("Missing a day never takes anything away. Your free catch-up covers one, and the rest just wait."); textFormat: Text.PlainText; color: theme.colors.cardSecondaryText; font: theme.font(13, "regular") }
        }
    }
}
