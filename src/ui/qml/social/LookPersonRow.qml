import QtQuick
import Kobble.Enums
import ".."
import "../kit"

// Someone here with look around on: their pet and title, whether they are a friend (in the warning
// colour when their nickname looks like a friend's name and they did not prove to be that friend),
// a wave, a friendship invite once both waved and while they are not a friend, and their menu.
Item {
    id: row

    // {key, portrait, title, subtitle, warn, nick, kind, friend, canInvite, waveLabel, askLabel, more}
    required property var modelData
    signal report(var person)

    objectName: "lookPerson-" + modelData.title
    height: Math.max(30, actions.height, texts.height)
    Accessible.role: Role.Grouping
    Accessible.name: modelData.title

    LookPortrait {
        id: pet
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        portrait: row.modelData.portrait
        size: 30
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
            objectName: "lookSubtitle"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: row.modelData.subtitle
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            color: row.modelData.warn ? theme.colors.warmInk : theme.colors.inkSecondary
            font: theme.font(12, row.modelData.warn ? "medium" : "regular")
        }
    }
    Row {
        id: actions
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        SendButton {
            objectName: "lookWave"
            runner: lookScreen.feedback
            source: "wave-" + row.modelData.key
            idle: panel.text("Wave")
            symbol: "hand.wave"
            kind: "outlined"
            Accessible.name: row.modelData.waveLabel
            onRun: lookScreen.wave(row.modelData.key)
        }
        SendButton {
            objectName: "lookBefriend"
            runner: lookScreen.feedback
            source: "invite-" + row.modelData.key
            idle: panel.text("Be friends?")
            symbol: "person.badge.plus"
            done: panel.text("Asked")
            kind: "outlined"
            visible: row.modelData.friend !== true
            enabled: !lookScreen.feedback.working && row.modelData.canInvite === true
            Accessible.name: row.modelData.askLabel
            onRun: lookScreen.invite(row.modelData.key)
        }
        LookPersonMenu {
            person: row.modelData
            onReport: row.report(row.modelData)
        }
    }
}
