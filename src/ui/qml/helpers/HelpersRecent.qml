import QtQuick
import Kobble.Enums
import ".."
import "../panel"

// What the pets brought lately, newest first and as text, the ten newest; a dot marks what was
// held back and never shown.
Item {
    id: recent

    readonly property var rows: { helpersApp.revision; panel.revision; return helpersApp.recent() }

    objectName: "helpersRecent"
    width: parent ? parent.width : 0
    implicitHeight: rows.length === 0 ? empty.implicitHeight : list.implicitHeight + 24

    Text {
        id: empty
        objectName: "recentEmpty"
        visible: recent.rows.length === 0
        width: recent.width
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        text: panel.text("Nothing yet. When a pet brings you something, it is kept here for a while as text.")
        textFormat: Text.PlainText
        font: theme.font(13, "regular")
        color: theme.colors.inkSecondary
    }
    Rectangle {
        visible: recent.rows.length > 0
        anchors.fill: parent
        radius: 16
        color: theme.colors.softFill
        Column {
            id: list
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 8
            Repeater {
                model: recent.rows
                delegate: Item {
                    required property var modelData
                    objectName: "recent:" + modelData.id
                    width: list.width
                    height: Math.max(texts.implicitHeight, time.implicitHeight)
                    Accessible.role: Role.StaticText
                    Accessible.name: [modelData.title, modelData.body, modelData.badge ? panel.text("Not shown") : "", modelData.time]
                                         .filter(part => part !== "").join(", ")
                    Icon {
                        id: icon
                        objectName: "recentIcon"
                        property string symbol: modelData.icon
                        anchors.left: parent.left
                        y: 2
                        width: 12
                        height: 12
                        name: modelData.icon
                        color: theme.colors.inkSecondary
                    }
                    Column {
                        id: texts
                        anchors.left: parent.left
                        anchors.leftMargin: 24
                        anchors.right: mark.visible ? mark.left : time.left
                        anchors.rightMargin: 8
                        spacing: 1
                        Text {
                            objectName: "recentTitle"
                            width: parent.width
                            horizontalAlignment: Text.AlignLeft
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            text: modelData.title
                            textFormat: Text.PlainText
                            font: theme.font(13, "medium")
                            color: theme.colors.ink
                        }
                        Text {
                            objectName: "recentBody"
                            visible: modelData.body !== ""
                            width: parent.width
                            horizontalAlignment: Text.AlignLeft
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            text: modelData.body
                            textFormat: Text.PlainText
                            font: theme.font(12, "regular")
                            color: theme.colors.inkSecondary
                        }
                    }
                    Rectangle {
                        id: mark
                        objectName: "notShown"
                        visible: modelData.badge
                        anchors.right: time.left
                        anchors.rightMargin: 8
                        y: 5
                        width: 7
                        height: 7
                        radius: 3.5
                        color: theme.colors.primary
                        Accessible.name: panel.text("Not shown")
                    }
                    Text {
                        id: time
                        objectName: "recentTime"
                        anchors.right: parent.right
                        text: modelData.time
                        textFormat: Text.PlainText
                        font: theme.font(11, "regular")
                        color: theme.colors.inkSecondary
                    }
                }
            }
        }
    }
}
