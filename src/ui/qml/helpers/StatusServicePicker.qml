import QtQuick
import Kobble.Enums
import ".."
import "../kit"
import "../panel"

// The services the status helper watches: every service of the catalogue as a chip to pick,
// and how each one picked is doing right now, with the way to its status page.
Column {
    id: picker

    readonly property var page: { statusServices.revision; return statusServices.page() }
    readonly property var moods: ({fine: theme.colors.toggleOn, slow: theme.colors.gold, trouble: "#E5484D", unknown: theme.colors.dashLine})

    objectName: "statusServicePicker"
    width: parent ? parent.width : 0
    spacing: 10

    Text { text: panel.text("Services"); textFormat: Text.PlainText; font: theme.font(16, "semibold"); color: theme.colors.ink }
    Text {
        width: picker.width
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        text: panel.text("Pick the ones you use. Your picks never leave this computer.")
        textFormat: Text.PlainText
        font: theme.font(13, "regular")
        color: theme.colors.inkSecondary
    }
    Flow {
        width: picker.width
        spacing: 6
        Repeater {
            model: picker.page.chips
            delegate: OptionChip {
                required property var modelData
                objectName: "service:" + modelData.id
                label: modelData.name
                selected: modelData.selected
                onClicked: statusServices.toggle(modelData.id)
            }
        }
    }
    Text {
        visible: picker.page.rows.length > 0
        topPadding: 6
        text: panel.text("Right now")
        textFormat: Text.PlainText
        font: theme.font(15, "semibold")
        color: theme.colors.ink
    }
    Repeater {
        model: picker.page.rows
        delegate: Item {
            required property var modelData
            objectName: "serviceRow:" + modelData.id
            width: picker.width
            height: Math.max(words.implicitHeight, name.implicitHeight)
            Accessible.role: Role.StaticText
            Accessible.name: modelData.name + ", " + modelData.words
            Rectangle {
                id: dot
                objectName: "moodDot"
                anchors.left: parent.left
                y: 5
                width: 9
                height: 9
                radius: 4.5
                color: picker.moods[modelData.mood]
            }
            Text { id: name; anchors.left: dot.right; anchors.leftMargin: 8; text: modelData.name; textFormat: Text.PlainText; font: theme.font(14, "medium"); color: theme.colors.ink }
            Text {
                id: words
                objectName: "serviceWords"
                anchors.left: name.right
                anchors.leftMargin: 8
                anchors.right: link.left
                anchors.rightMargin: 8
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                text: modelData.words
                textFormat: Text.PlainText
                font: theme.font(13, "regular")
                color: theme.colors.inkSecondary
            }
            Text {
                id: link
                objectName: "statusPage"
                anchors.right: parent.right
                text: panel.text("Status page")
                textFormat: Text.PlainText
                font: theme.font(12, "semibold")
                color: theme.colors.link
                Accessible.role: Role.Link
                Accessible.name: text
                MouseArea { anchors.fill: parent; cursorShape: Enums.PointingHandCursor; onClicked: statusServices.openPage(modelData.id) }
            }
        }
    }
    InlineNotice {
        objectName: "feedUnreachable"
        visible: picker.page.unreachable
        width: picker.width
        tone: "info"
        text: panel.text("Can't reach the status feed right now. The last answer is shown.")
    }
}
