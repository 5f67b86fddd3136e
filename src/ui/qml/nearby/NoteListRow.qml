import QtQuick
import Kobble.Enums
import "../social"

// One conversation of the Notes app: the friend's badge and name, "here" while they are on this
// network, the last note, its time and the count of unread notes. A click opens it.
Item {
    id: row

    // {id, name, here, preview, stamp, unread, value}
    required property var friendRow

    objectName: "noteRow-" + friendRow.id
    height: 44
    Accessible.role: Role.Button
    Accessible.name: friendRow.name
    Accessible.description: friendRow.value
    Accessible.onPressAction: notesScreen.open(friendRow.id)

    FriendBadgeView {
        id: badge
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        friend: ({id: row.friendRow.id, displayName: row.friendRow.name})
        size: 38
    }
    Column {
        anchors.left: badge.right
        anchors.leftMargin: 10
        anchors.right: trailing.left
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1
        Row {
            width: parent.width
            spacing: 6
            Text {
                objectName: "rowName"
                text: row.friendRow.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: theme.colors.ink
                font: theme.font(15, "semibold")
            }
            Text {
                objectName: "rowHere"
                visible: row.friendRow.here === true
                anchors.verticalCenter: parent.verticalCenter
                text: panel.text("here")
                textFormat: Text.PlainText
                color: theme.colors.inkSecondary
                font: theme.font(11, "medium")
            }
        }
        Text {
            objectName: "rowPreview"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: row.friendRow.preview
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            color: theme.colors.inkSecondary
            font: theme.font(12, "regular")
        }
    }
    Row {
        id: trailing
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        Text {
            objectName: "rowStamp"
            visible: text !== ""
            anchors.verticalCenter: parent.verticalCenter
            text: row.friendRow.stamp
            textFormat: Text.PlainText
            color: theme.colors.inkSecondary
            font: theme.font(11, "regular")
        }
        Rectangle {
            objectName: "rowBadge"
            visible: row.friendRow.unread > 0
            anchors.verticalCenter: parent.verticalCenter
            width: count.implicitWidth + 14
            height: count.implicitHeight + 4
            radius: height / 2
            color: theme.colors.danger
            Accessible.ignored: true
            Text {
                id: count
                anchors.centerIn: parent
                text: panel.number(row.friendRow.unread)
                textFormat: Text.PlainText
                color: "white"
                font: theme.font(11, "bold")
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Enums.PointingHandCursor
        onClicked: notesScreen.open(row.friendRow.id)
    }
}
