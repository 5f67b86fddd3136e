import QtQuick
import Kobble.Enums
import "../../kit"
import ".."

// "Up next": a focus run, a coding agent at work, today's next event or reminder, the next class
// and the pets' show; "Nothing else today" when nothing comes and nothing is live.
Rectangle {
    id: next

    readonly property var card: { cards.revision; return cards.upNext() }

    readonly property bool shown: card.rows !== undefined

    objectName: "upNext"
    // It fades in and out as it comes and goes; at once when the desktop asks for less motion.
    opacity: shown ? 1 : 0
    visible: opacity > 0
    height: shown ? column.implicitHeight + 24 : 0
    Behavior on opacity { enabled: !theme.reduceMotion; NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
    radius: 16
    color: theme.colors.softFill
    Accessible.role: Role.Grouping
    Accessible.name: panel.text("Up next")

    Column {
        id: column
        x: 12
        y: 12
        width: next.width - 24
        spacing: 8
        Repeater {
            model: next.card.rows || []
            Item {
                id: entry
                required property var modelData
                width: column.width
                height: Math.max(texts.implicitHeight, 22)
                Accessible.role: modelData.app !== "" ? Role.Button : Role.StaticText
                Accessible.name: modelData.title + ", " + modelData.detail
                activeFocusOnTab: modelData.app !== ""
                Keys.onSpacePressed: cards.openApp(modelData.app)
                Keys.onReturnPressed: cards.openApp(modelData.app)
                Keys.onEnterPressed: cards.openApp(modelData.app)
                Accessible.focusable: true
                Accessible.onPressAction: cards.openApp(modelData.app)
                FocusRing { radius: 6 }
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
                    width: parent.width - 32 - 20
                    spacing: 1
                    CardText { width: parent.width; text: entry.modelData.title; size: 14; weight: "semibold"; maximumLineCount: 1; elide: Text.ElideRight; wrapMode: Text.NoWrap }
                    CardText { width: parent.width; text: entry.modelData.detail; size: 12; secondary: true; maximumLineCount: 1; elide: Text.ElideRight; wrapMode: Text.NoWrap }
                }
                Icon {
                    visible: entry.modelData.app !== ""
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 11
                    height: 11
                    name: theme.rightToLeft ? "chevron.left" : "chevron.right"
                    color: theme.colors.inkSecondary
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: entry.modelData.app !== ""
                    onClicked: cards.openApp(entry.modelData.app)
                }
            }
        }
    }
}
