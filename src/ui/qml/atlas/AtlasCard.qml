import QtQuick
import Kobble.Enums
import "../kit"
import "../panel"
import "../apps"

// The card of the selected pin: a close button over a place's card, a friend's or the home's pets.
CardBox {
    id: card

    // The pin's key: "home", "place." and the place id, or "friend." and the friend id.
    required property string pin
    // The place card's chosen pet and hours, which the page keeps.
    required property QtObject choice
    signal closed()

    objectName: "atlasCard"
    fill: theme.colors.selectedFill
    stroke: theme.colors.warmLine
    padding: 14

    Item {
        width: parent.width
        height: close.height
        HeaderButton {
            id: close
            objectName: "atlasCardClose"
            anchors.right: parent.right
            symbol: "xmark.circle.fill"
            label: atlas.text("Close details")
            onActivated: card.closed()
        }
    }
    Loader {
        width: parent.width
        active: card.pin.startsWith("place.")
        visible: active
        sourceComponent: PlaceCard { width: card.width - 2 * card.padding; place: card.pin.substring(6); choice: card.choice }
    }
    // A friend the atlas no longer lists leaves the card with its close button alone.
    Loader {
        id: friendHome
        readonly property var info: { atlas.revision; return card.pin.startsWith("friend.") ? atlas.friendCard(card.pin.substring(7)) : ({}) }
        width: parent.width
        active: info.id !== undefined
        visible: active
        sourceComponent: FriendCard { width: card.width - 2 * card.padding; info: friendHome.info }
    }
    Column {
        objectName: "atlasHome"
        visible: card.pin === "home"
        width: parent.width
        spacing: 10
        readonly property var pets: { atlas.revision; return atlas.homePets() }
        Text {
            text: atlas.text("place|Home")
            textFormat: Text.PlainText
            color: theme.colors.ink
            font: theme.font(16, "semibold")
        }
        Text {
            visible: parent.pets.length === 0
            text: atlas.text("Everyone is away right now.")
            textFormat: Text.PlainText
            color: theme.colors.inkSecondary
            font: theme.font(13, "regular")
        }
        Repeater {
            model: parent.pets
            Item {
                required property var modelData
                objectName: "atlasHomePet-" + modelData.name
                width: card.width - 2 * card.padding
                height: 40
                Accessible.role: Role.Button
                Accessible.name: modelData.label
                Accessible.onPressAction: atlas.openProfile(modelData.id)
                Avatar { id: face; anchors.left: parent.left; anchors.verticalCenter: parent.verticalCenter; pet: parent.modelData.id; revision: atlas.revision; size: 34 }
                Column {
                    anchors.left: face.right
                    anchors.leftMargin: 10
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    Text { width: parent.width; text: modelData.name; textFormat: Text.PlainText; elide: Text.ElideRight; color: theme.colors.ink; font: theme.font(14, "semibold") }
                    Text { width: parent.width; text: modelData.status; textFormat: Text.PlainText; elide: Text.ElideRight; color: theme.colors.inkSecondary; font: theme.font(12, "regular") }
                }
                MouseArea { anchors.fill: parent; onClicked: atlas.openProfile(parent.modelData.id) }
            }
        }
    }
}
