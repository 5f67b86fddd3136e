import QtQuick
import Kobble.Enums
import ".."

// One lent belonging: what it is and who has it, or how late it is; while the loan waits for an
// answer, the answers the user can give.
Column {
    id: answer

    // {id, icon, text, answers: [{choice, label, kind}]} from the story's page.
    required property var thing

    objectName: "borrowed:" + thing.id
    width: parent ? parent.width : 0
    spacing: 6
    Accessible.role: Role.Grouping

    Row {
        width: parent.width
        spacing: 8
        Image {
            id: icon
            visible: answer.thing.icon
            width: visible ? 30 : 0
            height: 30
            anchors.verticalCenter: parent.verticalCenter
            source: answer.thing.icon ? "image://belongings/" + answer.thing.id + "/" + story.revision : ""
            sourceSize: Qt.size(Math.ceil(30 * Screen.devicePixelRatio), Math.ceil(30 * Screen.devicePixelRatio))
            cache: false
            Accessible.ignored: true
        }
        Text {
            objectName: "borrowedText"
            width: parent.width - icon.width - (icon.visible ? 8 : 0)
            anchors.verticalCenter: parent.verticalCenter
            text: answer.thing.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: theme.font(14, "regular")
            color: theme.colors.ink
            horizontalAlignment: Text.AlignLeft
        }
    }
    Flow {
        visible: answer.thing.answers.length > 0
        width: parent.width
        spacing: 6
        Repeater {
            model: answer.thing.answers
            delegate: PillButton {
                required property var modelData
                objectName: "loan:" + modelData.choice
                look: theme.pill(modelData.kind, true)
                reduceMotion: theme.reduceMotion
                text: modelData.label
                onClicked: story.answerLoan(answer.thing.id, modelData.choice)
            }
        }
    }
}
