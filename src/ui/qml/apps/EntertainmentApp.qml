import QtQuick
import ".."
import "../panel/apps"

// The entertainment page: the shows the pets can put on, each with its Start, and what the
// stage said to the last one.
Column {
    id: page

    objectName: "entertainmentApp"
    width: parent ? parent.width : 380
    spacing: 10

    AppSectionTitle { text: panel.text("Put on a show") }

    Repeater {
        model: showList.shows()
        delegate: Rectangle {
            id: row
            required property var modelData
            objectName: "show:" + modelData.id
            width: page.width
            height: Math.max(words.implicitHeight, start.implicitHeight) + 20
            radius: 14
            color: theme.colors.softFill
            Column {
                id: words
                x: 14
                width: row.width - start.width - 40
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Text {
                    width: parent.width
                    text: row.modelData.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: theme.colors.ink
                    font: theme.font(14, "semibold")
                }
                Text {
                    width: parent.width
                    text: row.modelData.blurb
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: theme.colors.inkSecondary
                    font: theme.font(12, "regular")
                }
            }
            PillButton {
                id: start
                objectName: "start:" + row.modelData.id
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                reduceMotion: theme.reduceMotion
                look: theme.pill("primary", true)
                text: panel.text("Start")
                Accessible.name: panel.text("Start {show}", {show: row.modelData.name})
                onClicked: showList.start(row.modelData.id)
            }
        }
    }

    Text {
        objectName: "showAnswer"
        width: page.width
        visible: text !== ""
        text: showList.answer
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: theme.colors.ink
        font: theme.font(13, "medium")
    }
}
