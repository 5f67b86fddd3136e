import QtQuick
import Kobble.Enums
import "../panel"

// A short card saying that a web service is paused, shown by the pages that depend on it while
// the service's own switch is off. Nothing, taking no room, while the service is on. `answer` is
// the page model's pause card for the service: {paused, message}.
Rectangle {
    id: notice

    required property var answer

    objectName: "serviceNotice"
    visible: answer !== undefined && answer.paused === true
    width: parent ? parent.width : 0
    height: visible ? Math.max(texts.implicitHeight, 16) + 24 : 0
    radius: 14
    color: theme.colors.softFill
    Accessible.role: Role.StaticText
    Accessible.name: visible ? panel.text("Paused for now") + ". " + answer.message : ""

    Row {
        x: 12
        y: 12
        width: notice.width - 24
        spacing: 10
        Icon {
            width: 16
            height: 16
            name: "pause.fill"
            color: theme.colors.primary
        }
        Column {
            id: texts
            width: parent.width - 16 - 10
            spacing: 2
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                text: panel.text("Paused for now")
                textFormat: Text.PlainText
                font: theme.font(14, "semibold")
                color: theme.colors.ink
            }
            Text {
                objectName: "noticeMessage"
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                text: notice.answer.message || ""
                textFormat: Text.PlainText
                font: theme.font(12, "regular")
                color: theme.colors.inkSecondary
            }
        }
    }
}
