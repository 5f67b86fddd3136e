import QtQuick
import "../panel"

// A piece of phone news on a card: the app's tile, the title (with its time when `when` shows)
// and up to two lines of text. The glance card and the banner draw it, each on its own face.
Row {
    id: card

    // {id, app, title, text, when, tile, label, hint}
    property var event
    property color titleColor: "white"
    property color textColor: "white"
    property bool showsWhen: false

    spacing: 10

    AppTile { width: 30; height: 30; app: card.event.tile; symbolSize: 14 }
    Column {
        width: card.width - 40
        spacing: 2
        Item {
            width: parent.width
            height: title.implicitHeight
            Text {
                id: title
                objectName: "eventTitle"
                width: parent.width - (when.visible ? when.implicitWidth + 4 : 0)
                text: card.event.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: card.titleColor
                font: theme.font(12, "semibold")
            }
            Text {
                id: when
                visible: card.showsWhen
                anchors.right: parent.right
                text: card.event.when
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.8)
                font: theme.font(11, "regular")
            }
        }
        Text {
            objectName: "eventText"
            width: parent.width
            text: card.event.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: card.textColor
            font: theme.font(12, "regular")
        }
    }
}
