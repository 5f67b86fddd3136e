import QtQuick
import Kobble.Enums
import "../../kit"
import ".."

// "Live now": games, flights, parcels and followed services, one row each with its badge, at most
// six; a click opens the app that deals with it. Nothing at all when there is nothing live.
Rectangle {
    id: live

    readonly property var card: { cards.revision; return cards.liveNow() }

    readonly property bool shown: card.rows !== undefined

    objectName: "liveNow"
    // It fades in and out as it comes and goes; at once when the desktop asks for less motion.
    opacity: shown ? 1 : 0
    visible: opacity > 0
    height: shown ? column.implicitHeight + 24 : 0
    Behavior on opacity { enabled: !theme.reduceMotion; NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
    radius: 16
    color: theme.colors.softFill
    Accessible.role: Role.Grouping
    Accessible.name: panel.text("Live now")

    Column {
        id: column
        x: 14
        y: 12
        width: live.width - 28
        Item {
            width: parent.width
            height: header.implicitHeight + 6
            Text {
                id: header
                text: panel.text("Live now")
                textFormat: Text.PlainText
                color: theme.colors.inkSecondary
                font: {
                    const f = theme.font(12, "bold", 0.9)
                    f.capitalization = Font.AllUppercase
                    return f
                }
            }
            Text {
                anchors.right: parent.right
                visible: live.card.more !== undefined && live.card.more !== ""
                text: live.card.more || ""
                textFormat: Text.PlainText
                color: theme.colors.inkSecondary
                font: theme.font(12, "regular")
            }
        }
        Repeater {
            model: live.card.rows || []
            Column {
                id: entry
                required property var modelData
                required property int index
                width: column.width
                Rectangle { visible: entry.index > 0; width: parent.width; height: 1; color: theme.colors.line }
                Item {
                    objectName: "live-" + entry.modelData.id
                    width: parent.width
                    height: Math.max(texts.implicitHeight, badge.height) + 16
                    Accessible.role: Role.Button
                    Accessible.name: entry.modelData.label
                    activeFocusOnTab: true
                    Keys.onSpacePressed: cards.openLive(entry.modelData.id)
                    Keys.onReturnPressed: cards.openLive(entry.modelData.id)
                    Keys.onEnterPressed: cards.openLive(entry.modelData.id)
                    Accessible.focusable: true
                    Accessible.onPressAction: cards.openLive(entry.modelData.id)
                    FocusRing {}
                    Icon {
                        anchors.left: parent.left
                        anchors.leftMargin: 3
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        name: entry.modelData.symbol
                        fallback: entry.modelData.title
                    }
                    Column {
                        id: texts
                        anchors.left: parent.left
                        anchors.leftMargin: 32
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 32 - badge.width - 30
                        spacing: 1
                        CardText { width: parent.width; text: entry.modelData.title; size: 14; weight: "semibold"; maximumLineCount: 1; elide: Text.ElideRight; wrapMode: Text.NoWrap }
                        CardText { width: parent.width; text: entry.modelData.detail; size: 12; secondary: true; maximumLineCount: 1; elide: Text.ElideRight; wrapMode: Text.NoWrap }
                    }
                    StatusBadge {
                        id: badge
                        anchors.right: chevron.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: entry.modelData.badge
                        tone: entry.modelData.color
                        pulsing: entry.modelData.pulsing
                    }
                    Icon {
                        id: chevron
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 11
                        height: 11
                        name: theme.rightToLeft ? "chevron.left" : "chevron.right"
                        color: theme.colors.inkSecondary
                    }
                    MouseArea { anchors.fill: parent; onClicked: cards.openLive(entry.modelData.id) }
                }
            }
        }
    }
}
