import QtQuick
import Kobble.Enums
import ".."

// The timetable: one school week, a coloured block per class and day; a block opens its class.
Column {
    id: tab

    readonly property var week: { planner.revision; return planner.week(grid.width, grid.height) }

    spacing: 10

    Row {
        anchors.left: parent.left
        spacing: 12
        PillButton {
            objectName: "addClass"
            look: theme.pill("primary", true)
            text: "+  " + planner.text("Add a class")
            onClicked: planner.edit("class", "")
        }
        Text {
            objectName: "classHint"
            visible: tab.week.hint
            anchors.verticalCenter: parent.verticalCenter
            text: planner.text("Add your classes once; they repeat every week.")
            textFormat: Text.PlainText
            color: theme.colors.inkSecondary
            font: theme.font(13, "regular")
        }
    }

    Item {
        id: grid
        objectName: "weekGrid"
        width: tab.width
        height: Math.max(360, tab.height - 50)
        LayoutMirroring.enabled: false // the hours stay on the gutter's side the grid is laid out for

        Repeater {
            model: tab.week.hours
            delegate: Item {
                required property var modelData
                Rectangle { objectName: "hourLine"; x: 44; y: modelData.y; width: grid.width - 44; height: 1; color: theme.colors.line }
                Text {
                    x: 22 - width / 2
                    y: modelData.y - height / 2
                    text: modelData.label
                    textFormat: Text.PlainText
                    color: theme.colors.inkSecondary
                    font: theme.font(11, "regular")
                }
            }
        }
        Repeater {
            model: tab.week.days
            delegate: Text {
                required property var modelData
                objectName: "dayName"
                x: modelData.x
                y: 10 - height / 2
                width: modelData.width
                horizontalAlignment: Text.AlignHCenter
                text: modelData.name
                textFormat: Text.PlainText
                color: theme.colors.ink
                font: theme.font(13, "semibold")
            }
        }
        Repeater {
            model: tab.week.blocks
            delegate: Rectangle {
                required property var modelData
                required property int index
                objectName: "block:" + modelData.id + ":" + index
                x: modelData.x
                y: modelData.y
                width: modelData.width
                height: modelData.height
                radius: 8
                color: modelData.color
                clip: true
                Accessible.role: Role.Button
                Accessible.name: modelData.accessible
                Column {
                    x: 5; y: 5
                    width: parent.width - 10
                    spacing: 1
                    Text { width: parent.width; text: modelData.name; textFormat: Text.PlainText; color: "white"; font: theme.font(12, "semibold"); wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight }
                    Text { visible: modelData.room !== ""; width: parent.width; text: modelData.room; textFormat: Text.PlainText; color: "white"; font: theme.font(11, "regular"); elide: Text.ElideRight }
                }
                MouseArea { anchors.fill: parent; onClicked: planner.edit("class", modelData.id) }
            }
        }
    }
}
