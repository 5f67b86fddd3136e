import QtQuick
import "../panel"

// A month as six weeks from Sunday, to pick a day on: days before today cannot be picked, the
// chosen day is filled. `month` comes from reminderSheet.month(); `turned` asks for another month.
Rectangle {
    id: calendar

    required property var month
    signal picked(double day)
    signal turned(double to)

    width: grid.width + 24
    height: heading.height + grid.height + 34
    radius: 10
    color: theme.colors.background
    border.width: 1
    border.color: theme.colors.line

    Item {
        id: heading
        x: 12
        y: 12
        width: grid.width
        height: 22
        Text { anchors.centerIn: parent; objectName: "monthTitle"; text: calendar.month.title; textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(13, "semibold") }
        Icon {
            objectName: "previousMonth"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 12; height: 12
            name: LayoutMirroring.enabled ? "chevron.right" : "chevron.left"
            MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: calendar.turned(calendar.month.previous) }
        }
        Icon {
            objectName: "nextMonth"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 12; height: 12
            name: LayoutMirroring.enabled ? "chevron.left" : "chevron.right"
            MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: calendar.turned(calendar.month.next) }
        }
    }
    Grid {
        id: grid
        x: 12
        y: heading.y + heading.height + 10
        columns: 7
        spacing: 2
        Repeater {
            model: calendar.month.days
            Rectangle {
                required property var modelData
                objectName: "day:" + (modelData.inMonth ? modelData.day : "")
                width: 30
                height: 26
                radius: 6
                color: modelData.chosen ? theme.colors.primary : "transparent"
                opacity: modelData.past ? 0.35 : 1
                Text {
                    anchors.centerIn: parent
                    text: modelData.day
                    textFormat: Text.PlainText
                    color: modelData.chosen ? "white" : (modelData.inMonth ? theme.colors.ink : theme.colors.inkSecondary)
                    font: theme.font(12, modelData.chosen ? "semibold" : "regular")
                }
                MouseArea { anchors.fill: parent; enabled: !modelData.past; onClicked: calendar.picked(modelData.at) }
            }
        }
    }
}
