import QtQuick
import "../panel/apps"
import "../social"

// One heading of the friends list with its rows, twelve at first and twenty more a press. The
// section stays while the list changes, so what "Show more" opened stays open.
Column {
    id: group

    // {title, trailing, rows}, or undefined while the group has nobody.
    property var content

    visible: content !== undefined
    width: parent ? parent.width : 340
    spacing: 8

    AppSectionTitle {
        text: group.content ? group.content.title : ""
        trailing: group.content ? group.content.trailing : ""
    }
    Capped {
        width: parent.width
        items: group.content ? group.content.rows : []
        limit: 12
        step: 20
        row: Component {
            FriendRow {
                required property var modelData
                friend: modelData
            }
        }
    }
}
