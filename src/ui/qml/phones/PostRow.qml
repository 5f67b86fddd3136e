import QtQuick
import Kobble.Enums
import "../apps"
import "../kit"
import "../panel"

// One post of the feed: who wrote it (or an anonymous account), when, what it says, its marks
// and the replies under it. A post taken down keeps only its notice and its ratio.
Rectangle {
    id: row

    // {id, avatar, name, when, removed, body, likes, subtweet, ratioed, secondAccount, replies}
    property var post
    readonly property font bodyFont: theme.font(13, "regular")
    readonly property font takenDownFont: theme.slanted(13, "regular")

    height: content.implicitHeight + 20
    radius: 12
    color: Qt.alpha(theme.colors.softFill, 0.6)
    Accessible.role: Role.StaticText
    Accessible.name: post.name + ". " + post.body

    Row {
        id: content
        x: 10
        y: 10
        width: parent.width - 20
        spacing: 10

        Item {
            width: 36
            height: 36
            Avatar { visible: row.post.avatar !== ""; pet: row.post.avatar; revision: phones.revision; size: 36 }
            Rectangle {
                visible: row.post.avatar === ""
                anchors.fill: parent
                radius: 18
                color: theme.colors.softFill
                Icon { anchors.centerIn: parent; width: 20; height: 20; name: "person.fill.questionmark"; color: theme.colors.inkSecondary }
            }
        }
        Column {
            width: parent.width - 46
            spacing: 4
            Row {
                anchors.left: parent.left
                spacing: 6
                Text { objectName: "postAuthor"; text: row.post.name; textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(13, "semibold") }
                Text { anchors.verticalCenter: parent.verticalCenter; text: row.post.when; textFormat: Text.PlainText; color: theme.colors.inkSecondary; font: theme.font(11, "regular") }
            }
            Text {
                objectName: "postBody"
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                text: row.post.body
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: row.post.removed ? theme.colors.inkSecondary : theme.colors.ink
                font: row.post.removed ? row.takenDownFont : row.bodyFont
            }
            Row {
                anchors.left: parent.left
                spacing: 6
                Row {
                    visible: row.post.likes > 0
                    spacing: 3
                    anchors.verticalCenter: parent.verticalCenter
                    Icon { width: 11; height: 11; anchors.verticalCenter: parent.verticalCenter; name: "heart.fill"; color: theme.colors.danger }
                    Text { text: row.post.likes; textFormat: Text.PlainText; color: theme.colors.danger; font: theme.font(11, "regular") }
                }
                Chip { visible: row.post.subtweet; text: phones.text("Subtweet"); fg: theme.colors.inkSecondary; size: 10 }
                Chip { objectName: "ratioedChip"; visible: row.post.ratioed; text: phones.text("Ratioed"); bg: theme.colors.gold; fg: "#5A3E00"; size: 10 }
                Chip { visible: row.post.secondAccount; text: phones.text("Second account"); fg: theme.colors.inkSecondary; size: 10 }
            }
            Repeater {
                model: row.post.replies
                Text {
                    required property string modelData
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: modelData
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: theme.colors.inkSecondary
                    font: theme.font(11, "regular")
                }
            }
        }
    }
}
