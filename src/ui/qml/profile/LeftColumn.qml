import QtQuick
import Kobble.Enums
import Kobble.Views
import "../kit"
import "../panel"
import ".."

// Born with, the comfort pet's week, learned from you, what the pet owns, its case files, and likes
// and dislikes.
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
                    Accessible.role: Role.StaticText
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
            color: theme.colors.dangerText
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
                        // The space before the day opens the day's run: a line that ends on a run's
                        // last space is laid out wider than its text.
                        text: "<b>" + esc(modelData.label) + "</b>" + esc(modelData.line)
                              + "<font color=\"" + theme.colors.inkSecondary + "\"> " + esc(modelData.day) + "</font>"
                        function esc(t) { return t.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;") }
                        color: theme.colors.ink
                        font: theme.font(15, "regular")
                    }
                }
            }
        }
    }

    Column {
        objectName: "owns"
        width: parent.width
        spacing: 10
        SectionTitle { width: parent.width; horizontalAlignment: Text.AlignLeft; text: panel.text("Owns") }
        Text {
            objectName: "ownsNothing"
            visible: (column.p.owns || []).length === 0
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            text: column.p.ownsNothing || ""
            textFormat: Text.PlainText
            color: theme.colors.inkSecondary
            font: theme.font(15, "regular")
        }
        BoundedScroll {
            width: parent.width
            maxHeight: 300
            Repeater {
                model: column.p.owns || []
                Row {
                    required property var modelData
                    objectName: "own"
                    width: parent.width
                    spacing: 12
                    bottomPadding: 8
                    Accessible.role: Role.StaticText
                    Accessible.name: modelData.title + ", " + modelData.detail
                    // On a light tile in both looks: the things keep their own dark outlines.
                    Rectangle {
                        visible: modelData.icon
                        width: modelData.icon ? 46 : 0
                        height: 46
                        radius: 12
                        color: "#F1EEF4"
                        anchors.verticalCenter: parent.verticalCenter
                        Accessible.ignored: true
                        Image {
                            anchors.fill: parent
                            anchors.margins: 4
                            source: modelData.icon ? "image://belongings/" + modelData.id + "/" + profiles.revision : ""
                            sourceSize: Qt.size(Math.ceil(38 * Screen.devicePixelRatio), Math.ceil(38 * Screen.devicePixelRatio))
                            cache: false
                        }
                    }
                    Column {
                        width: parent.width - (modelData.icon ? 58 : 0)
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        Text { objectName: "ownTitle"; width: parent.width; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; text: modelData.title; textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(16, "semibold"); Accessible.ignored: true }
                        Text { objectName: "ownDetail"; width: parent.width; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; text: modelData.detail; textFormat: Text.PlainText; color: theme.colors.inkSecondary; font: theme.font(13, "regular"); Accessible.ignored: true }
                    }
                }
            }
        }
    }

    Column {
        id: files
        readonly property var f: column.p.caseFiles
        objectName: "caseFiles"
        visible: !!f
        width: parent.width
        spacing: 10
        // A theme token's name or a "#RRGGBB" colour.
        function tone(value) { return value.charAt(0) === "#" ? value : theme.colors[value] }
        SectionTitle { width: parent.width; horizontalAlignment: Text.AlignLeft; text: panel.text("Case files") }
        Column {
            objectName: "standingBlock"
            visible: !!files.f
            width: parent.width
            spacing: 4
            Accessible.role: Role.StaticText
            Accessible.name: files.f ? files.f.accessible : ""
            Flow {
                width: parent.width
                spacing: 6
                Chip { objectName: "standing"; text: files.f ? files.f.standing : ""; bg: files.f ? files.tone(files.f.fill) : "transparent"; fg: files.f ? files.tone(files.f.ink) : "transparent"; size: 12 }
                Chip { objectName: "alarms"; visible: !!files.f && files.f.alarms !== ""; text: files.f ? files.f.alarms : ""; bg: theme.colors.softFill; fg: theme.colors.inkSecondary; size: 12 }
            }
            Text { width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: files.f ? files.f.sentence : ""; textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(14, "regular"); Accessible.ignored: true }
            Text { objectName: "complainer"; visible: !!files.f && files.f.complainer !== ""; width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: files.f ? files.f.complainer : ""; textFormat: Text.PlainText; color: theme.colors.inkSecondary; font: theme.font(13, "regular"); Accessible.ignored: true }
            Text {
                objectName: "courtTitle"
                visible: !!files.f && files.f.court.length > 0
                topPadding: 4
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                text: panel.text("Court history, which fades after about three weeks")
                textFormat: Text.PlainText
                color: theme.colors.inkSecondary
                font: theme.font(13, "semibold")
                Accessible.ignored: true
            }
            Repeater {
                model: files.f ? files.f.court : []
                Row {
                    required property var modelData
                    objectName: "court"
                    width: parent.width
                    spacing: 6
                    Icon { width: 13; height: 13; anchors.verticalCenter: parent.verticalCenter; name: "building.columns"; color: theme.colors.ink }
                    Text { width: parent.width - 19; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: modelData; textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(13, "regular"); Accessible.ignored: true }
                }
            }
        }
        Repeater {
            model: files.f ? files.f.cases : []
            Column {
                required property var modelData
                objectName: "caseFile"
                width: files.width
                spacing: 2
                Accessible.role: Role.StaticText
                Accessible.name: modelData.role + ". " + modelData.line
                Text { width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: modelData.role; textFormat: Text.PlainText; color: theme.colors.inkSecondary; font: theme.font(13, "regular"); Accessible.ignored: true }
                Text { width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: modelData.line; textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(15, "regular"); Accessible.ignored: true }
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
