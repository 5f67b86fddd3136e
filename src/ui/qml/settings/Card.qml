import QtQuick

// A card of a settings pane: a title, a wrapping line under it, then its content.
Rectangle {
    id: card

    property string title
    property string subtitle
    default property alias content: body.data

    width: parent ? parent.width : 0
    height: column.implicitHeight + 36
    radius: 16
    color: theme.colors.softFill

    Column {
        id: column
        x: 18
        y: 18
        width: card.width - 36
        spacing: 10
        PaneHeading { width: parent.width; text: card.title }
        Text {
            width: parent.width
            text: card.subtitle
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: theme.font(13, "regular")
            color: theme.colors.inkSecondary
        }
        Column { id: body; width: parent.width; spacing: 10 }
    }
}
