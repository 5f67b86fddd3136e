import QtQuick

// The one page every app shows until its own view is built: what it will hold, in its own words.
Rectangle {
    id: coming

    required property var app

    objectName: "appComing"
    height: column.implicitHeight + 40
    radius: 18
    color: theme.colors.softFill
    border.width: 1.5
    border.color: theme.colors.line

    Column {
        id: column
        x: 20
        y: 20
        width: parent.width - 40
        spacing: 10
        AppIcon {
            size: 56
            symbol: coming.app.symbol
            tint: coming.app.tint
            muted: true
            fallback: coming.app.title
        }
        Text {
            width: parent.width
            text: panel.text("{app} is on its way", {app: coming.app.title})
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: theme.colors.ink
            font: theme.font(16, "semibold")
        }
        Text {
            width: parent.width
            text: panel.text("Here you'll find: {what}.", {what: coming.app.help})
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: theme.colors.inkSecondary
            font: theme.font(13, "regular")
        }
        Text {
            width: parent.width
            text: panel.text("It isn't in this version of Kobble yet. The rest of the panel works as usual.")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: theme.colors.inkSecondary
            font: theme.font(12, "regular")
        }
    }
}
