import QtQuick
import Kobble.Enums
import "../../kit"
import ".."

// "Getting started": the tasks done towards a party hat, a helper to try, the sports question,
// the eight task rows; once rewarded, "Party hat unlocked!" and a pet to dress up.
Rectangle {
    id: starter

    readonly property var s: { cards.revision; return cards.starter() }

    objectName: "starterCard"
    visible: s.title !== undefined
    height: visible ? column.implicitHeight + 28 : 0
    radius: 16
    color: theme.colors.selectedFill
    border.color: theme.colors.warmLine
    border.width: 1.5

    Column {
        id: column
        x: 14
        y: 14
        width: starter.width - 28
        spacing: 10

        Item {
            width: parent.width
            height: Math.max(heading.implicitHeight, dismiss.height)
            Column {
                id: heading
                width: parent.width - dismiss.width - 10
                spacing: 1
                CardText { width: parent.width; text: starter.s.title || ""; size: 16; weight: "semibold" }
                CardText { width: parent.width; text: starter.s.subtitle || ""; size: 12; secondary: true }
            }
            CardButton {
                id: dismiss
                objectName: "hideStarter"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                kind: "quiet"
                text: starter.s.dismiss || ""
                onClicked: cards.hideStarter()
            }
        }
        CardButton {
            visible: starter.s.rewarded === true && starter.s.dressUp !== ""
            kind: "primary"
            text: starter.s.dressUpTitle || ""
            onClicked: cards.dressUp(starter.s.dressUp)
        }
        Column {
            visible: starter.s.rewarded === false
            width: parent.width
            spacing: 6
            CardText { text: panel.text("Try a useful helper"); size: 14; weight: "semibold" }
            CardText {
                width: parent.width
                text: panel.text("Set a short focus timer or a reminder. Then add other helpers when you need them.")
                size: 12; secondary: true
            }
            Row {
                spacing: 8
                CardButton { kind: "primary"; text: panel.text("Start focus"); onClicked: cards.startFocus() }
                CardButton { text: panel.text("Choose helpers"); onClicked: cards.chooseHelpers() }
            }
        }
        CardRow {
            visible: starter.s.askSports === true
            width: parent.width
            height: visible ? implicitHeight : 0
            title: panel.text("Follow a team?")
            titleWeight: "regular"
            CardButton { text: panel.text("Choose a team"); onClicked: cards.answerSports(true) }
            CardButton { kind: "quiet"; text: panel.text("Not now"); onClicked: cards.answerSports(false) }
        }
        Repeater {
            model: starter.s.rewarded === false ? starter.s.tasks : []
            Item {
                id: task
                required property var modelData
                objectName: "starter-" + modelData.id
                width: column.width
                height: Math.max(taskTexts.implicitHeight, 22)
                Accessible.role: Role.Button
                Accessible.name: modelData.label
                activeFocusOnTab: !modelData.done
                Keys.onSpacePressed: if (!modelData.done) cards.starterTask(modelData.id)
                Keys.onReturnPressed: if (!modelData.done) cards.starterTask(modelData.id)
                Keys.onEnterPressed: if (!modelData.done) cards.starterTask(modelData.id)
                Accessible.focusable: true
                Accessible.onPressAction: if (!modelData.done) cards.starterTask(modelData.id)
                FocusRing { radius: 6 }
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.left: parent.left
                    anchors.leftMargin: 2
                    width: 17
                    height: 17
                    name: task.modelData.symbol
                    color: task.modelData.done ? "#14A39A" : theme.colors.ink
                    fallback: task.modelData.title
                }
                Column {
                    id: taskTexts
                    anchors.left: parent.left
                    anchors.leftMargin: 32
                    width: parent.width - 32
                    Text {
                        width: parent.width
                        text: task.modelData.title
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.Wrap
                        color: theme.colors.ink
                        font: {
                            const f = theme.font(14, "medium")
                            f.strikeout = task.modelData.done
                            return f
                        }
                    }
                    CardText { width: parent.width; visible: !task.modelData.done; text: task.modelData.detail; size: 11; secondary: true }
                }
                MouseArea { anchors.fill: parent; enabled: !task.modelData.done; onClicked: cards.starterTask(task.modelData.id) }
            }
        }
    }
}
