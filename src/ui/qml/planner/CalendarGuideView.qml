import QtQuick
import Kobble.Enums
import "../panel"

// "Where do I find my calendar link?": a section that opens on a chip per platform; a picked
// chip shows where that system hands out its link. Its state is its own and starts closed.
Column {
    id: guide

    property bool open: false
    property string picked: ""
    readonly property var sources: planner.guide()
    readonly property var shown: sources.find(s => s.id === guide.picked)

    spacing: 6

    Item {
        objectName: "guideToggle"
        anchors.left: parent.left
        width: toggle.implicitWidth
        height: toggle.implicitHeight
        Accessible.role: Role.Button
        Accessible.name: heading.text
        Row {
            id: toggle
            spacing: 6
            Icon { anchors.verticalCenter: parent.verticalCenter; width: 10; height: 10; name: guide.open ? "chevron.down" : (theme.rightToLeft ? "chevron.left" : "chevron.right"); color: theme.colors.ink }
            Text { id: heading; text: planner.text("Where do I find my calendar link?"); textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(13, "semibold") }
        }
        MouseArea { anchors.fill: parent; onClicked: guide.open = !guide.open }
    }

    Column {
        objectName: "guideContent"
        visible: guide.open
        width: parent.width
        spacing: 8
        Flow {
            width: parent.width
            spacing: 6
            Repeater {
                model: guide.sources
                delegate: Rectangle {
                    id: chip
                    required property var modelData
                    readonly property bool selected: guide.picked === modelData.id
                    objectName: "chip:" + modelData.id
                    width: row.implicitWidth + 14
                    height: row.implicitHeight + 6
                    radius: height / 2
                    color: selected ? theme.colors.softFill : "transparent"
                    border.width: selected ? 2 : 1
                    border.color: selected ? theme.colors.ink : theme.colors.line
                    Accessible.role: Role.Button
                    Accessible.name: modelData.title
                    Accessible.checked: selected
                    Row {
                        id: row
                        x: theme.rightToLeft ? 10 : 4
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        Rectangle {
                            width: 22; height: 22; radius: 11
                            color: chip.modelData.color
                            Accessible.ignored: true
                            Text { anchors.centerIn: parent; text: chip.modelData.badge; textFormat: Text.PlainText; color: "white"; font: theme.font(11, "bold") }
                        }
                        Text { anchors.verticalCenter: parent.verticalCenter; text: chip.modelData.title; textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(12, "semibold") }
                    }
                    MouseArea { anchors.fill: parent; onClicked: guide.picked = chip.selected ? "" : chip.modelData.id }
                }
            }
        }
        Rectangle {
            objectName: "guideSteps"
            visible: guide.shown !== undefined
            width: parent.width
            height: steps.implicitHeight + 20
            radius: 10
            color: theme.colors.softFill
            Accessible.role: Role.StaticText
            Accessible.name: guide.shown ? guide.shown.path + (guide.shown.tip !== "" ? ". " + guide.shown.tip : "") : ""
            Column {
                id: steps
                x: 10; y: 10
                width: parent.width - 20
                spacing: 4
                TextEdit { objectName: "guidePath"; width: parent.width; readOnly: true; selectByMouse: true; wrapMode: TextEdit.Wrap; horizontalAlignment: TextEdit.AlignLeft; text: guide.shown ? guide.shown.path : ""; textFormat: TextEdit.PlainText; color: theme.colors.ink; font: theme.font(13, "medium") }
                Text { objectName: "guideTip"; visible: guide.shown !== undefined && guide.shown.tip !== ""; width: parent.width; wrapMode: Text.Wrap; horizontalAlignment: Text.AlignLeft; text: guide.shown ? guide.shown.tip : ""; textFormat: Text.PlainText; color: theme.colors.inkSecondary; font: theme.font(12, "regular") }
            }
        }
        Text {
            width: parent.width
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            text: planner.text("Copy the link there and paste it above. Menu names are the system's own and may differ by school or version.")
            textFormat: Text.PlainText
            color: theme.colors.inkSecondary
            font: theme.font(12, "regular")
        }
    }
}
