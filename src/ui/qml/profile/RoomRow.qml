import QtQuick
import "../settings"

// Which screen the pet mostly lives on, with two screens or more.
Row {
    id: row

    required property var p

    objectName: "roomRow"
    visible: p.room === true
    height: visible ? implicitHeight : 0
    spacing: 10

    Text { anchors.verticalCenter: parent.verticalCenter; text: panel.text("screen|Room"); textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(16, "semibold") }
    ChoiceMenu {
        objectName: "roomMenu"
        anchors.verticalCenter: parent.verticalCenter
        Accessible.name: row.p.roomLabel || ""
        options: (row.p.roomChoices || []).map(c => ({value: c.value, label: c.name}))
        selection: row.p.roomChoice || ""
        onChosen: (value) => profiles.setRoom(row.p.id, value)
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        width: row.width - 300
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        text: row.p.roomCaption || ""
        textFormat: Text.PlainText
        color: theme.colors.inkSecondary
        font: theme.font(13, "regular")
    }
}
