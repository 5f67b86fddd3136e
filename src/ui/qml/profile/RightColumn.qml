import QtQuick
import Kobble.Enums
import "../kit"
import "../panel"
import "../apps"

// Relationships, the diary and the memories.
Column {
    id: column

    required property var p
    property bool allPages: false
    signal toggleAllPages()

    spacing: 26

    Column {
        objectName: "relationships"
        width: parent.width
        spacing: 10
        SectionTitle { width: parent.width; horizontalAlignment: Text.AlignLeft; text: panel.text("Relationships") }
        Row {
            visible: !!column.p.crew
            width: parent.width
            spacing: 8
            Icon { anchors.verticalCenter: parent.verticalCenter; width: 18; height: 18; name: "person.3"; color: theme.colors.primary }
            Text { width: parent.width - 18 - parent.spacing; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: column.p.crew || ""; textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(15, "medium") }
        }
        Text {
            visible: (column.p.relationships || []).length === 0
            text: panel.text("Still sizing everyone up.")
            textFormat: Text.PlainText
            color: theme.colors.inkSecondary
            font: theme.font(15, "regular")
        }
        BoundedScroll {
            width: parent.width
            maxHeight: 300
            Repeater {
                model: column.p.relationships || []
                Item {
                    required property var modelData
                    objectName: "bond-" + modelData.name
                    width: parent.width
                    height: 54
                    Avatar { id: face; anchors.left: parent.left; anchors.verticalCenter: parent.verticalCenter; pet: modelData.id; revision: profiles.revision; size: 44 }
                    Text {
                        anchors.left: face.right
                        anchors.leftMargin: 12
                        anchors.right: chip.left
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignLeft
                        elide: Text.ElideRight
                        text: modelData.name
                        textFormat: Text.PlainText
                        color: theme.colors.ink
                        font: theme.font(17, "regular")
                    }
                    RelationshipChip {
                        id: chip
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        label: modelData.chipLabel
                        words: modelData.chipText
                        size: modelData.chipLabel === "" ? 14 : 13
                    }
                }
            }
        }
    }

    Column {
        objectName: "diary"
        width: parent.width
        spacing: 10
        SectionTitle { width: parent.width; horizontalAlignment: Text.AlignLeft; text: panel.text("Diary") }
        Text {
            visible: (column.p.diaryPages || 0) === 0
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            text: column.p.diaryEmpty || ""
            textFormat: Text.PlainText
            color: theme.colors.inkSecondary
            font: theme.font(15, "regular")
        }
        Column {
            visible: !column.allPages
            width: parent.width
            spacing: 14
            Repeater {
                model: column.allPages ? [] : (column.p.diary || [])
                DiaryPage { required property var modelData; width: parent.width; page: modelData; signature: column.p.signature }
            }
        }
        BoundedScroll {
            objectName: "diaryScroll"
            visible: column.allPages
            width: parent.width
            maxHeight: 560
            Item { width: 1; height: 6 }
            Repeater {
                model: column.allPages ? (column.p.diary || []) : []
                Column {
                    required property var modelData
                    width: parent.width
                    bottomPadding: 14
                    DiaryPage { width: parent.width; page: parent.modelData; signature: column.p.signature }
                }
            }
        }
        Text {
            objectName: "morePages"
            visible: (column.p.diaryPages || 0) >= 4
            text: column.allPages ? panel.text("Show fewer pages") : panel.text("Show older pages")
            textFormat: Text.PlainText
            color: theme.colors.link
            font: theme.font(14, "semibold")
            Accessible.role: Role.Button
            Accessible.name: text
            Accessible.onPressAction: column.toggleAllPages()
            MouseArea { anchors.fill: parent; cursorShape: Enums.PointingHandCursor; onClicked: column.toggleAllPages() }
        }
    }

    Column {
        objectName: "memories"
        width: parent.width
        spacing: 10
        SectionTitle { width: parent.width; horizontalAlignment: Text.AlignLeft; text: panel.text("Memories") }
        BoundedScroll {
            width: parent.width
            maxHeight: 340
            Item {
                width: parent.width
                height: timeline.implicitHeight
                Rectangle { width: 3; height: parent.height; color: theme.colors.line; anchors.left: parent.left }
                Column {
                    id: timeline
                    anchors.left: parent.left
                    anchors.leftMargin: 14
                    width: parent.width - 14
                    spacing: 14
                    Repeater {
                        model: column.p.memories || []
                        Column {
                            required property var modelData
                            width: timeline.width
                            spacing: 2
                            Text {
                                text: modelData.heading
                                textFormat: Text.PlainText
                                color: modelData.grudge ? theme.colors.dangerText : theme.colors.inkSecondary
                                font: theme.font(13, "semibold")
                            }
                            Text {
                                width: parent.width
                                horizontalAlignment: Text.AlignLeft
                                wrapMode: Text.Wrap
                                text: modelData.text
                                textFormat: Text.PlainText
                                color: theme.colors.ink
                                font: theme.font(16, "regular")
                            }
                        }
                    }
                }
            }
        }
    }
}
