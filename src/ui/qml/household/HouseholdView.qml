import QtQuick
import ".."
import "../kit"
import "../apps"

// The household window: who lives here and how it is going, the map of their bonds round the
// user, and what they remember, newest first.
Rectangle {
    id: view

    readonly property var head: { household.revision; return household.header() }

    objectName: "householdView"
    color: theme.colors.surface
    LayoutMirroring.enabled: theme.rightToLeft
    LayoutMirroring.childrenInherit: true

    Item { // the header
        id: header
        width: parent.width
        height: 34 + titles.implicitHeight + 16
        Column {
            id: titles
            anchors.left: parent.left
            anchors.leftMargin: 28
            y: 34
            spacing: 2
            Text { text: panel.text("Household"); textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(30, "semibold") }
            Text { text: view.head.title || ""; textFormat: Text.PlainText; color: theme.colors.inkSecondary; font: theme.font(15, "regular") }
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 28
            anchors.verticalCenter: titles.verticalCenter
            spacing: 12
            Chip { anchors.verticalCenter: parent.verticalCenter; text: view.head.mood || ""; bg: "#FFE9D9"; fg: "#7A2E0C"; size: 14 }
            Chip { objectName: "beefChip"; visible: !!view.head.beefs; anchors.verticalCenter: parent.verticalCenter; text: view.head.beefs || ""; bg: "#FFE1E1"; fg: "#8A1C1C"; size: 14 }
            Chip { anchors.verticalCenter: parent.verticalCenter; text: view.head.rep || ""; bg: "#F1EEF4"; fg: "#4A4552"; size: 14 }
            PillButton {
                objectName: "groupHang"
                enabled: view.head.hangDone !== true
                reduceMotion: theme.reduceMotion
                look: theme.pill("primary", false)
                text: panel.text("Host a group hang")
                onClicked: household.groupHang()
            }
            PillButton {
                objectName: "treatsForAll"
                reduceMotion: theme.reduceMotion
                look: theme.pill("outlined", false)
                text: panel.text("Treats for all")
                onClicked: household.treatsForAll()
            }
        }
    }
    Rectangle { id: rule; anchors.top: header.bottom; width: parent.width; height: 1; color: theme.colors.line }

    Item { // the map draws its diagram the same way round on every page; its place mirrors
        anchors.top: rule.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: feedRule.left
        RelationshipMap { anchors.fill: parent }
    }
    Rectangle { id: feedRule; anchors.top: rule.bottom; anchors.bottom: parent.bottom; anchors.right: feed.left; width: 1; color: theme.colors.line }
    MemoryFeed {
        id: feed
        anchors.top: rule.bottom
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        width: 440
    }
}
