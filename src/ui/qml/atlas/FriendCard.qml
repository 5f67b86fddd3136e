import QtQuick
import Kobble.Enums
import ".."
import "../social"

// A friend's cottage: the friend household as it last shared itself, its pets visiting here, the
// household's own pets visiting there, and the way to the friends app. It sends and calls back no
// one: that is the friends app's business.
Column {
    id: card

    // The card's reads from `atlas.friendCard`, which the atlas card checked names a friend.
    required property var info
    readonly property var guests: info.guests || []
    readonly property var visitors: info.visitors || []

    objectName: "friendCard"
    spacing: 10

    Text {
        width: card.width
        text: card.info.name || ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: theme.colors.ink
        font: theme.font(16, "semibold")
        Accessible.role: Role.Heading
    }
    Text {
        objectName: "friendShared"
        visible: card.info.shared === true
        width: card.width
        text: atlas.text("Last shared household · not live tracking")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: theme.colors.inkSecondary
        font: theme.font(12, "regular")
    }
    PeekView {
        visible: card.info.shared === true
        width: card.width
        peek: card.info.peek || ({})
    }
    Text {
        objectName: "friendNotShared"
        visible: card.info.shared !== true
        width: card.width
        text: atlas.text("Their pets show here once they have shared them.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: theme.colors.inkSecondary
        font: theme.font(13, "regular")
    }
    Repeater {
        model: card.guests
        Text {
            required property var modelData
            objectName: "friendGuest-" + modelData.id
            width: card.width
            text: modelData.line
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: theme.colors.inkSecondary
            font: theme.font(13, "regular")
        }
    }
    Repeater {
        model: card.visitors
        Text {
            required property var modelData
            objectName: "friendVisitor-" + modelData.id
            width: card.width
            text: modelData.line
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: theme.colors.inkSecondary
            font: theme.font(13, "regular")
        }
    }
    PillButton {
        objectName: "openFriends"
        look: theme.pill("outlined", true)
        reduceMotion: theme.reduceMotion
        text: atlas.text("Open Friends")
        onClicked: atlas.openFriends()
    }
}
