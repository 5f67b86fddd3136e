import QtQuick
import ".."
import "../kit"

// Today's stray, while it visits, and the daily check-in.
Column {
    id: section

    readonly property var visit: { zida.revision; return zida.visitors() }
    readonly property var stray: visit.stray

    objectName: "visitors"
    spacing: 10

    Rectangle {
        objectName: "strayCard"
        visible: !!section.stray
        width: parent.width
        height: visible ? 64 : 0
        radius: 14
        color: theme.colors.infoFill
        Rectangle {
            id: disc
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            radius: 20
            clip: true
            color: section.stray ? section.stray.tint : "transparent"
            Portrait { anchors.centerIn: parent; key: section.stray ? section.stray.portrait : ""; size: 34 }
        }
        Column {
            anchors.left: disc.right
            anchors.leftMargin: 10
            anchors.right: buttons.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1
            Text { width: parent.width; horizontalAlignment: Text.AlignLeft; text: section.stray ? section.stray.name : ""; textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(14, "semibold") }
            Text { width: parent.width; horizontalAlignment: Text.AlignLeft; text: section.stray ? section.stray.status : ""; textFormat: Text.PlainText; elide: Text.ElideRight; maximumLineCount: 1; color: theme.colors.inkSecondary; font: theme.font(12, "regular") }
        }
        Row {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            PillButton {
                objectName: "sayYes"
                visible: !!section.stray && section.stray.asked
                reduceMotion: theme.reduceMotion
                look: theme.pill("primary", true)
                text: panel.text("Say yes")
                onClicked: zida.acceptStray()
            }
            PillButton {
                objectName: "shoo"
                visible: !!section.stray && !section.stray.asked
                reduceMotion: theme.reduceMotion
                look: theme.pill("outlined", true)
                text: panel.text("Shoo")
                onClicked: zida.shooStray()
            }
            PillButton {
                objectName: "feed"
                visible: !!section.stray && !section.stray.asked
                enabled: !!section.stray && section.stray.canFeed
                reduceMotion: theme.reduceMotion
                look: theme.pill("primary", true)
                text: section.stray ? section.stray.feed : ""
                onClicked: zida.feedStray()
            }
        }
    }
    Rectangle {
        objectName: "checkIn"
        width: parent.width
        height: 60
        radius: 14
        color: theme.colors.softFill
        Column {
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.right: checkButtons.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1
            Text { width: parent.width; horizontalAlignment: Text.AlignLeft; text: section.visit.title || ""; textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(14, "semibold") }
            Text { objectName: "checkInStatus"; width: parent.width; horizontalAlignment: Text.AlignLeft; text: section.visit.status || ""; textFormat: Text.PlainText; elide: Text.ElideRight; color: theme.colors.inkSecondary; font: theme.font(12, "regular") }
        }
        Row {
            id: checkButtons
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            PillButton {
                objectName: "claim"
                visible: section.visit.claimable === true
                reduceMotion: theme.reduceMotion
                look: theme.pill("primary", true)
                text: panel.text("Claim")
                onClicked: zida.claimCheckIn()
            }
            PillButton {
                objectName: "openVisitors"
                reduceMotion: theme.reduceMotion
                look: theme.pill("outlined", true)
                text: panel.text("Open")
                onClicked: zida.openVisitors()
            }
        }
    }
}
