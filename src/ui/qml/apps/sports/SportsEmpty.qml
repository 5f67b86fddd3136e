import QtQuick
import Kobble.Enums
import "../.."
import "../../panel"
import ".."

// The empty state of the sports screens: a symbol, a title, a short text and, when its owner
// gives one, a button, inside a dashed outline.
Item {
    id: empty

    property string symbol
    property string title
    property string text
    property string actionTitle
    property bool hasAction: false
    signal action()

    width: parent ? parent.width : 300
    implicitHeight: column.implicitHeight + 44
    height: implicitHeight
    Accessible.role: Role.Grouping
    Accessible.name: title + ". " + text

    DashedBox {
        anchors.fill: parent
        radius: 18
        ink: theme.colors.dashLine
    }
    Column {
        id: column
        x: 16
        y: 22
        width: parent.width - 32
        spacing: 8
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 24
            height: 24
            name: empty.symbol
            color: theme.colors.inkSecondary
        }
        Text {
            width: parent.width
            text: empty.title
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font: theme.font(15, "semibold")
            color: theme.colors.ink
        }
        Text {
            width: parent.width
            text: empty.text
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font: theme.font(13, "regular")
            color: theme.colors.inkSecondary
        }
        Item {
            visible: empty.hasAction && empty.actionTitle !== ""
            width: parent.width
            height: visible ? emptyButton.height + 4 : 0
            PillButton {
                id: emptyButton
                objectName: "emptyAction"
                y: 4
                anchors.horizontalCenter: parent.horizontalCenter
                look: theme.pill("outlined", true)
                reduceMotion: theme.reduceMotion
                text: empty.actionTitle
                onClicked: empty.action()
            }
        }
    }
}
