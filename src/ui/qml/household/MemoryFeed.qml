import QtQuick
import ".."
import "../apps"

// What the pets remember, newest first, with the buttons that let the user step in. "Stay out of
// it" only hides the entry here, until the window is opened again.
Item {
    id: feed

    property var hidden: []
    readonly property var items: { household.revision; return household.feed().filter(i => !feed.hidden.includes(i.id)) }

    objectName: "memoryFeed"

    Item {
        id: title
        x: 24
        y: 24
        width: parent.width - 48
        height: heading.implicitHeight
        Text { id: heading; anchors.left: parent.left; text: panel.text("What they remember"); textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(22, "semibold") }
        Text { anchors.right: parent.right; anchors.baseline: heading.baseline; text: panel.text("newest first"); textFormat: Text.PlainText; color: theme.colors.inkSecondary; font: theme.font(13, "regular") }
    }
    Flickable {
        anchors.top: title.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        x: 24
        width: parent.width - 48
        contentHeight: rows.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: rows
            width: parent.width
            spacing: 12
            Text {
                visible: feed.items.length === 0
                topPadding: 20
                text: panel.text("Nothing yet. Give them a day.")
                textFormat: Text.PlainText
                color: theme.colors.inkSecondary
                font: theme.font(14, "regular")
            }
            Repeater {
                model: feed.items
                Rectangle {
                    id: row
                    required property var modelData
                    objectName: "memory-" + modelData.id
                    width: rows.width
                    height: entry.implicitHeight + 28
                    radius: 18
                    color: modelData.tint
                    Avatar {
                        id: face
                        visible: modelData.owner !== ""
                        anchors.left: parent.left
                        anchors.leftMargin: 14
                        y: 14
                        pet: modelData.owner
                        revision: household.revision
                        size: visible ? 52 : 0
                    }
                    Column {
                        id: entry
                        anchors.left: face.right
                        anchors.leftMargin: face.visible ? 12 : 0
                        anchors.right: parent.right
                        anchors.rightMargin: 14
                        y: 14
                        spacing: 8
                        Text { width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: modelData.text; textFormat: Text.PlainText; color: theme.colors.bubbleInk; font: theme.font(15, "regular") }
                        Flow {
                            width: parent.width
                            spacing: 8
                            Text { height: 26; verticalAlignment: Text.AlignVCenter; text: modelData.age; textFormat: Text.PlainText; color: theme.colors.cardSecondaryText; font: theme.font(13, "regular") }
                            Repeater {
                                model: modelData.actions
                                PillButton {
                                    required property var modelData
                                    objectName: "action-" + modelData.key
                                    reduceMotion: theme.reduceMotion
                                    look: theme.pill(modelData.kind, true)
                                    text: modelData.label
                                    onClicked: {
                                        if (modelData.key === "stayOut") feed.hidden = feed.hidden.concat([row.modelData.id])
                                        else household.perform(row.modelData.id, modelData.key)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
