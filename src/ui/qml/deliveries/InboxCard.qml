import QtQuick
import Kobble.Enums
import ".."
import "../panel"

// One kept delivery: who sent which pet and when, in which mood, the words the pet says, its three
// actions and delete, and whether it still plays by itself or only stays as text. Deliveries that
// have not played yet stand out. The sender's name and the words are shown as they were written.
Rectangle {
    id: card

    required property var row

    objectName: "inboxCard-" + row.id
    implicitHeight: lines.implicitHeight + 24
    height: implicitHeight
    radius: 14
    color: row.played ? theme.colors.surface : theme.colors.selectedFill
    border.width: 1
    border.color: theme.colors.cardLine
    Accessible.role: Role.Grouping
    Accessible.name: row.title

    Column {
        id: lines
        x: 12
        y: 12
        width: card.width - 24
        spacing: 8

        Item {
            width: parent.width
            height: Math.max(avatar.visible ? avatar.height : 0, header.implicitHeight, trash.height)
            Image {
                id: avatar
                objectName: "inboxAvatar"
                visible: card.row.avatar !== ""
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                height: 36
                source: card.row.avatar
                sourceSize: Qt.size(Math.ceil(36 * Screen.devicePixelRatio), Math.ceil(36 * Screen.devicePixelRatio))
                smooth: true
                Accessible.ignored: true
            }
            Column {
                id: header
                anchors.left: avatar.visible ? avatar.right : parent.left
                anchors.leftMargin: avatar.visible ? 10 : 0
                anchors.right: trash.left
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Text {
                    objectName: "inboxTitle"
                    width: parent.width
                    text: card.row.title
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    color: theme.colors.ink
                    font: theme.font(14, "semibold")
                }
                Row {
                    anchors.left: parent.left // anchors mirror on a right-to-left page
                    spacing: 6
                    Rectangle {
                        visible: card.row.mood !== ""
                        anchors.verticalCenter: parent.verticalCenter
                        width: moodName.implicitWidth + 14
                        height: moodName.implicitHeight + 2
                        radius: height / 2
                        color: theme.colors.softFill
                        Text {
                            id: moodName
                            objectName: "inboxMood"
                            anchors.centerIn: parent
                            text: card.row.mood
                            textFormat: Text.PlainText
                            color: theme.colors.ink
                            font: theme.font(11, "semibold")
                        }
                    }
                    Text {
                        objectName: "inboxWhen"
                        anchors.verticalCenter: parent.verticalCenter
                        text: card.row.when
                        textFormat: Text.PlainText
                        color: theme.colors.inkSecondary
                        font: theme.font(11, "regular")
                    }
                }
            }
            Item {
                id: trash
                objectName: "inboxDelete"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                Icon {
                    anchors.centerIn: parent
                    width: 16
                    height: 16
                    name: "trash"
                    color: theme.colors.inkSecondary
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Enums.PointingHandCursor
                    onClicked: deskApp.deleteDelivery(card.row.id)
                }
                Accessible.role: Role.Button
                Accessible.name: panel.text("Delete this delivery")
                Accessible.onPressAction: deskApp.deleteDelivery(card.row.id)
            }
        }
        Text {
            objectName: "inboxWords"
            visible: text !== ""
            width: parent.width
            text: card.row.words
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: theme.colors.ink
            font: theme.font(13, "regular")
        }
        Row {
            anchors.left: parent.left
            spacing: 8
            PillButton {
                objectName: "inboxPlay"
                look: theme.pill("outlined", true)
                reduceMotion: theme.reduceMotion
                enabled: card.row.canPlay
                text: panel.text("Play again")
                onClicked: deskApp.playAgain(card.row.id)
            }
            PillButton {
                objectName: "inboxMute"
                look: theme.pill("outlined", true)
                reduceMotion: theme.reduceMotion
                text: card.row.muted ? panel.text("Unmute") : panel.text("Mute")
                onClicked: deskApp.toggleMute(card.row.id)
            }
            PillButton {
                objectName: "inboxReport"
                look: theme.pill("outlined", true)
                reduceMotion: theme.reduceMotion
                text: panel.text("Report")
                onClicked: deskApp.openReport(card.row.id)
            }
        }
        Text {
            objectName: "inboxAutoNote"
            visible: text !== ""
            width: parent.width
            text: card.row.autoNote
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: theme.colors.inkSecondary
            font: theme.font(11, "regular")
        }
        Text {
            objectName: "inboxExpired"
            visible: card.row.expired
            width: parent.width
            text: panel.text("Its time is up. It stays here as text.")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: theme.colors.inkSecondary
            font: theme.font(11, "regular")
        }
    }
}
