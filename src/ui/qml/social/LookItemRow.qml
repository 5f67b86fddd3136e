import QtQuick
import Kobble.Enums
import ".."
import "../kit"

// A wave or a Friends invite received in look around: the sender's pet as it came, the sender as the
// list shows them now and what they did, the answer ("Be friends" while online, "Wave back" while
// they are still here), "Not now" and the sender's menu.
Item {
    id: row

    // {id, portrait, title, text, invite, canWaveBack, person: {key, title, more, ...}}
    required property var modelData
    signal report(var person)

    objectName: "lookItem-" + modelData.id
    height: Math.max(26, actions.height, texts.height)
    Accessible.role: Role.Grouping
    Accessible.name: modelData.title

    LookPortrait {
        id: pet
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        portrait: row.modelData.portrait
        size: 26
    }
    Column {
        id: texts
        anchors.left: pet.right
        anchors.leftMargin: 8
        anchors.right: actions.left
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        Text {
            objectName: "lookTitle"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: row.modelData.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            color: theme.colors.ink
            font: theme.font(14, "semibold")
        }
        Text {
            objectName: "lookItemText"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: row.modelData.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            color: theme.colors.inkSecondary
            font: theme.font(12, "regular")
        }
    }
    Row {
        id: actions
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        PillButton {
            objectName: "lookAccept"
            visible: row.modelData.invite === true
            enabled: row.modelData.canAccept === true
            look: theme.pill("primary", true)
            reduceMotion: theme.reduceMotion
            text: panel.text("Be friends")
            onClicked: lookScreen.befriend(row.modelData.id)
        }
        SendButton {
            objectName: "lookWaveBack"
            visible: row.modelData.canWaveBack === true
            runner: lookScreen.feedback
            source: "back-" + row.modelData.id
            idle: panel.text("Wave back")
            symbol: "hand.wave"
            kind: "outlined"
            onRun: lookScreen.waveBack(row.modelData.id)
        }
        PillButton {
            objectName: "lookNotNow"
            look: theme.pill("quiet", true)
            reduceMotion: theme.reduceMotion
            text: panel.text("Not now")
            onClicked: lookScreen.dismiss(row.modelData.id)
        }
        LookPersonMenu {
            person: row.modelData.person
            onReport: row.report(row.modelData.person)
        }
    }
}
