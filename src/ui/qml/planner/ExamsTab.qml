import QtQuick
import Kobble.Enums
import ".."
import "../panel"

// The exams in time order, each with its countdown in days.
Column {
    id: tab

    readonly property var lists: { planner.revision; return planner.exams() }

    spacing: 12

    PillButton {
        objectName: "addExam"
        anchors.left: parent.left
        look: theme.pill("primary", true)
        text: "+  " + planner.text("Add an exam")
        onClicked: planner.edit("exam", "")
    }
    Text {
        objectName: "examHint"
        visible: tab.lists.hint
        width: parent.width
        horizontalAlignment: Text.AlignLeft
        text: planner.text("Add tests and exams: the pets count down and nudge you to start early.")
        textFormat: Text.PlainText
        color: theme.colors.inkSecondary
        font: theme.font(14, "regular")
    }
    Flickable {
        width: tab.width
        height: tab.height - y
        contentHeight: rows.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: rows
            width: parent.width
            spacing: 8
            Repeater {
                model: tab.lists.rows
                delegate: Rectangle {
                    id: card
                    required property var modelData
                    objectName: "exam:" + modelData.id
                    width: rows.width
                    height: 58
                    radius: 12
                    color: theme.colors.surface
                    Row {
                        anchors.left: parent.left
                        anchors.leftMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 12
                        Text {
                            objectName: "badge"
                            width: 56
                            anchors.verticalCenter: parent.verticalCenter
                            horizontalAlignment: Text.AlignHCenter
                            text: card.modelData.badge
                            textFormat: Text.PlainText
                            color: card.modelData.danger ? theme.colors.dangerText : theme.colors.ink
                            font: theme.font(15, "bold")
                        }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 1
                            Text { text: card.modelData.title; textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(15, "semibold") }
                            Text { objectName: "detail"; text: card.modelData.detail; textFormat: Text.PlainText; color: theme.colors.inkSecondary; font: theme.font(12, "regular") }
                        }
                    }
                    Item {
                        objectName: "edit"
                        anchors.right: parent.right
                        anchors.rightMargin: 14
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16; height: 16
                        Accessible.role: Role.Button
                        Accessible.name: card.modelData.editName
                        Icon { anchors.fill: parent; name: "pencil"; color: theme.colors.inkSecondary }
                        MouseArea { anchors.fill: parent; onClicked: planner.edit("exam", card.modelData.id) }
                    }
                }
            }
        }
    }
}
