import QtQuick
import ".."
import "../kit"

// A card that says a feature needs Friends first (`what`, already in the user's language), with
// the way to the Friends app.
CardBox {
    id: card

    property string what

    fill: theme.colors.softFill
    stroke: theme.colors.cardLine
    padding: 16

    Text {
        width: parent.width
        text: card.what
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        color: theme.colors.ink
        font: theme.font(13, "regular")
    }
    PillButton {
        objectName: "openFriends"
        look: theme.pill("outlined", true)
        reduceMotion: theme.reduceMotion
        text: panel.text("Open Friends")
        onClicked: social.openFriends()
    }
}
