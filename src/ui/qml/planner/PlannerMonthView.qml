import QtQuick
import Kobble.Enums
import "../panel"

// One month of the plan: a grid of days marked for classes, open work and exams, and what is on
// the chosen day. The month and the day are this view's own and start at today each time the
// tab is shown.
Row {
    id: view

    property double month: planner.thisMonth()
    property double selected: planner.today()
    readonly property var shown: { planner.revision; return planner.month(view.month, view.selected) }

    spacing: 20

    Column {
        width: 380
        spacing: 8

        Item {
            width: parent.width
            height: 28
            Rectangle {
                objectName: "previousMonth"
                anchors.left: parent.left
                width: 28; height: 28; radius: 14
                color: theme.colors.softFill
                Accessible.role: Role.Button
                Accessible.name: planner.text("Previous month")
                Icon { anchors.centerIn: parent; width: 12; height: 12; name: theme.rightToLeft ? "chevron.right" : "chevron.left" }
                MouseArea { anchors.fill: parent; onClicked: view.month = planner.shiftMonth(view.month, -1) }
            }
            Text {
                objectName: "monthTitle"
                anchors.centerIn: parent
                text: view.shown.title
                textFormat: Text.PlainText
                color: theme.colors.ink
                font: theme.font(17, "semibold")
            }
            Rectangle {
                objectName: "nextMonth"
                anchors.right: parent.right
                width: 28; height: 28; radius: 14
                color: theme.colors.softFill
                Accessible.role: Role.Button
                Accessible.name: planner.text("Next month")
                Icon { anchors.centerIn: parent; width: 12; height: 12; name: theme.rightToLeft ? "chevron.left" : "chevron.right" }
                MouseArea { anchors.fill: parent; onClicked: view.month = planner.shiftMonth(view.month, 1) }
            }
        }

        Grid {
            id: grid
            objectName: "monthGrid"
            columns: 7
            spacing: 4
            readonly property real cell: (width - 6 * spacing) / 7
            width: parent.width
            Repeater {
                model: view.shown.headers
                delegate: Text {
                    required property var modelData
                    width: grid.cell
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData
                    textFormat: Text.PlainText
                    color: theme.colors.inkSecondary
                    font: theme.font(11, "semibold")
                }
            }
            Repeater {
                model: view.shown.cells
                delegate: Rectangle {
                    id: cell
                    required property var modelData
                    objectName: modelData.blank ? "blank" : "day:" + modelData.number
                    width: grid.cell
                    height: 40
                    radius: 8
                    color: !modelData.blank && modelData.selected ? theme.colors.selectedFill : "transparent"
                    Accessible.role: modelData.blank ? Role.NoRole : Role.Button
                    Accessible.name: modelData.blank ? "" : modelData.accessible
                    Column {
                        visible: !cell.modelData.blank
                        anchors.centerIn: parent
                        spacing: 3
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: cell.modelData.number || ""
                            textFormat: Text.PlainText
                            color: theme.colors.ink
                            font: theme.font(13, cell.modelData.today ? "bold" : "regular")
                        }
                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            height: 5
                            spacing: 2
                            Repeater {
                                model: cell.modelData.dots || []
                                delegate: Rectangle { required property var modelData; objectName: "dot"; width: 5; height: 5; radius: 2.5; color: modelData }
                            }
                        }
                    }
                    MouseArea { anchors.fill: parent; enabled: !cell.modelData.blank; onClicked: view.selected = cell.modelData.date }
                }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 14
            Repeater {
                // Each label a text of its own, so that every language has it.
                model: [["#4F7CFF", planner.text("Classes")], ["#F59E0B", planner.text("Due")], ["#E5484D", planner.text("Exams")]]
                delegate: Row {
                    required property var modelData
                    spacing: 4
                    Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 7; height: 7; radius: 3.5; color: modelData[0] }
                    Text { text: modelData[1]; textFormat: Text.PlainText; color: theme.colors.inkSecondary; font: theme.font(11, "regular") }
                }
            }
        }
    }

    Column {
        objectName: "dayList"
        width: view.width - 400
        spacing: 8
        Text { objectName: "dayTitle"; width: parent.width; wrapMode: Text.Wrap; text: view.shown.day.title; textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(16, "semibold") }
        Text { objectName: "nothingOn"; visible: view.shown.day.nothing; text: planner.text("Nothing on."); textFormat: Text.PlainText; color: theme.colors.inkSecondary; font: theme.font(14, "regular") }
        Repeater {
            model: view.shown.day.rows
            delegate: Row {
                required property var modelData
                objectName: "dayRow"
                spacing: 6
                Icon { anchors.verticalCenter: parent.verticalCenter; width: 14; height: 14; name: modelData.icon; color: theme.colors.ink }
                Text { text: modelData.text; textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(14, "regular") }
            }
        }
    }
}
