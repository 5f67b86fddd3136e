import QtQuick
import Kobble.Enums
import ".."
import "../kit"
import "../panel"

// The assignments in due groups under the calendar links card: tick one done, open one, add
// one. The card and the list scroll as one, so the list is never squeezed under a long card;
// only the rows in sight are made, so a year of work opens at once.
ListView {
    id: tab

    readonly property var lists: { planner.revision; return planner.assignments() }

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: lists.rows
    spacing: 6

    header: Column {
        width: tab.width
        spacing: 14
        bottomPadding: 14

        CalendarLinksCard { objectName: "calendarLinksCard"; width: parent.width }

        PillButton {
            objectName: "addAssignment"
            anchors.left: parent.left
            look: theme.pill("primary", true)
            text: "+  " + planner.text("Add an assignment")
            onClicked: planner.edit("assignment", "")
        }
        Text {
            objectName: "assignmentHint"
            visible: tab.lists.hint
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: planner.text("Homework, essays, projects: add them with a due date and time.")
            textFormat: Text.PlainText
            color: theme.colors.inkSecondary
            font: theme.font(14, "regular")
        }
    }

    section.property: "group"
    section.delegate: SectionTitle {
        required property string section
        objectName: "group:" + section
        width: tab.width
        topPadding: 8
        bottomPadding: 2
        horizontalAlignment: Text.AlignLeft
        text: section
    }

    delegate: Item {
        id: row
        required property var modelData
        objectName: "assignment:" + modelData.id
        readonly property string group: modelData.group
        width: tab.width
        height: 30
        Row {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            Item {
                objectName: "tick"
                width: 20; height: 20
                anchors.verticalCenter: parent.verticalCenter
                Accessible.role: Role.CheckBox
                Accessible.name: row.modelData.tickName
                Icon { anchors.fill: parent; visible: row.modelData.done; name: "checkmark.circle.fill"; color: theme.colors.toggleOn }
                Rectangle { anchors.fill: parent; anchors.margins: 1; visible: !row.modelData.done; radius: width / 2; color: "transparent"; border.width: 1.5; border.color: theme.colors.inkSecondary }
                MouseArea { anchors.fill: parent; onClicked: planner.toggleDone(row.modelData.id) }
            }
            Rectangle {
                visible: row.modelData.className !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: capsule.implicitWidth + 14; height: capsule.implicitHeight + 4
                radius: height / 2
                color: row.modelData.classColor
                Text { id: capsule; anchors.centerIn: parent; text: row.modelData.className; textFormat: Text.PlainText; color: "white"; font: theme.font(11, "semibold") }
            }
            Text {
                objectName: "title"
                anchors.verticalCenter: parent.verticalCenter
                text: row.modelData.title
                textFormat: Text.PlainText
                color: theme.colors.ink
                font: { const f = theme.font(14, "medium"); f.strikeout = row.modelData.done; return f }
            }
            Rectangle {
                visible: row.modelData.tag !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: tag.implicitWidth + 12; height: tag.implicitHeight + 2
                radius: height / 2
                color: "transparent"
                border.width: 1
                border.color: theme.colors.line
                Text { id: tag; anchors.centerIn: parent; text: row.modelData.tag; textFormat: Text.PlainText; color: theme.colors.inkSecondary; font: theme.font(11, "semibold") }
            }
            Item {
                objectName: "openLink"
                visible: row.modelData.link !== ""
                width: 16; height: 16
                anchors.verticalCenter: parent.verticalCenter
                Accessible.role: Role.Button
                Accessible.name: row.modelData.openName
                Icon { anchors.fill: parent; name: "arrow.up.forward"; color: theme.colors.link }
                MouseArea { anchors.fill: parent; onClicked: planner.openLink(row.modelData.id) }
            }
        }
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            Text { anchors.verticalCenter: parent.verticalCenter; text: row.modelData.due; textFormat: Text.PlainText; color: theme.colors.inkSecondary; font: theme.font(12, "regular") }
            Item {
                objectName: "edit"
                width: 16; height: 16
                anchors.verticalCenter: parent.verticalCenter
                Accessible.role: Role.Button
                Accessible.name: row.modelData.editName
                Icon { anchors.fill: parent; name: "pencil"; color: theme.colors.inkSecondary }
                MouseArea { anchors.fill: parent; onClicked: planner.edit("assignment", row.modelData.id) }
            }
        }
    }
}
