import QtQuick

// A labelled row of a settings pane: the title, an optional wrapping line under it, and the
// row's control on the trailing side, centred against the text however tall it grows.
Item {
    id: row

    property string title
    property string subtitle: ""
    default property alias control: trailing.data

    width: parent ? parent.width : 0
    implicitHeight: Math.max(column.implicitHeight, trailing.height) + 12

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: trailing.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            objectName: "rowTitle"
            width: parent.width
            text: row.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: theme.font(15, "medium")
            color: theme.colors.ink
        }
        Text {
            objectName: "rowSubtitle"
            visible: row.subtitle.length > 0
            width: parent.width
            text: row.subtitle
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: theme.font(13, "regular")
            color: theme.colors.inkSecondary
        }
    }
    Item {
        id: trailing
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }
}
