import QtQuick
import Kobble.Views
import "../kit"
import "../panel"
import ".."

// Born with, the comfort pet's week, learned from you, and likes and dislikes.
Column {
    id: column

    required property var p

    spacing: 26

    Column {
        objectName: "bornWith"
        width: parent.width
        spacing: 10
        SectionTitle { width: parent.width; horizontalAlignment: Text.AlignLeft; text: panel.text("Born with") }
        FlowLayout {
            width: parent.width
            spacing: 8
            mirrored: theme.rightToLeft
            Repeater {
                model: column.p.bornWith || []
                Chip { required property var modelData; text: modelData; bg: "#F1EEF4"; fg: "#4A4552"; size: 15 }
            }
        }
    }

    Column {
        objectName: "comfortWeek"
        visible: !!column.p.week
        width: parent.width
        spacing: 10
        SectionTitle { width: parent.width; horizontalAlignment: Text.AlignLeft; text: panel.text("Your week") }
        Row {
            spacing: 10
            Repeater {
                model: column.p.week || []
                Column {
                    required property var modelData
                    spacing: 4
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.accessible
                    Rectangle {
                        width: 22
                        height: 22
                        radius: 11
                        color: modelData.colour !== "" ? modelData.colour : "transparent"
                        border.width: modelData.colour !== "" ? 2 : 1.5
                        border.color: modelData.colour !== "" ? theme.colors.ink : theme.colors.dashLine
                        Accessible.ignored: true
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: modelData.letter
                        textFormat: Text.PlainText
                        color: theme.colors.inkSecondary
                        font: theme.font(11, "regular")
                        Accessible.ignored: true
                    }
                }
            }
        }
        Text { width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: column.p.weekNote || ""; textFormat: Text.PlainText; color: theme.colors.inkSecondary; font: theme.font(12, "regular") }
        PillButton {
            objectName: "clearTaps"
            reduceMotion: theme.reduceMotion
            look: theme.pill("quiet", true)
            text: panel.text("Clear what I've tapped")
            onClicked: profiles.clearMoodTaps()
        }
        Text {
            objectName: "tapsNotice"
            readonly property string notice: { profiles.revision; return profiles.tapsNotice() }
            visible: notice !== ""
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            text: notice
            textFormat: Text.PlainText
            color: theme.colors.danger
            font: theme.font(12, "semibold")
        }
    }

    Column {
        objectName: "learned"
        width: parent.width
        spacing: 10
        SectionTitle { width: parent.width; horizontalAlignment: Text.AlignLeft; text: panel.text("Learned from you") }
        Text {
            visible: (column.p.learned || []).length === 0
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            text: panel.text("Nothing yet. Zida pick things up from how you use your computer.")
            textFormat: Text.PlainText
            color: theme.colors.inkSecondary
            font: theme.font(14, "regular")
        }
        BoundedScroll {
            width: parent.width
            maxHeight: 300
            Repeater {
                model: column.p.learned || []
                Row {
                    required property var modelData
                    width: parent.width
                    spacing: 10
                    bottomPadding: 8
                    Icon { width: 16; height: 16; name: "sparkles"; color: "#8B4FD1" }
                    Text {
                        width: parent.width - 26
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.Wrap
                        textFormat: Text.StyledText
                        // Our own texts only: the label, its line and the day.
                        text: "<b>" + esc(modelData.label) + "</b>" + esc(modelData.line)
                              + "<font color=\"" + theme.colors.inkSecondary + "\">" + esc(modelData.day) + "</font>"
                        function esc(t) { return t.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;") }
                        color: theme.colors.ink
                        font: theme.font(15, "regular")
                    }
                }
            }
        }
    }

    Column {
        objectName: "likes"
        width: parent.width
        spacing: 18
        Repeater {
            model: [{title: panel.text("Likes"), items: column.p.likes || [], bg: "#DDF4F1", fg: "#0B5A54"},
                    {title: panel.text("Dislikes"), items: column.p.dislikes || [], bg: "#FFE1E1", fg: "#8A1C1C"}]
            Column {
                id: block
                required property var modelData
                width: column.width
                spacing: 10
                SectionTitle { width: parent.width; horizontalAlignment: Text.AlignLeft; text: block.modelData.title }
                FlowLayout {
                    width: parent.width
                    spacing: 8
                    mirrored: theme.rightToLeft
                    Repeater {
                        model: block.modelData.items
                        Chip { required property var modelData; text: modelData; bg: block.modelData.bg; fg: block.modelData.fg; size: 15 }
                    }
                }
            }
        }
    }
}
