import QtQuick
import Kobble.Enums
import "../panel"

// One diary page on its paper card, in the pet's hand; a comfort page is pink with hearts.
Item {
    id: card

    required property var page
    property string signature

    readonly property bool comfort: page.comfort === true

    implicitHeight: text.implicitHeight + 32
    height: implicitHeight
    Accessible.role: Role.StaticText
    Accessible.name: page.heading + ". " + page.opening + " " + page.lines.join(" ") + " " + page.closing + " " + signature

    Rectangle { // the shadow under the paper
        anchors.fill: paper
        anchors.topMargin: 2
        anchors.bottomMargin: -2
        radius: 6
        color: Qt.rgba(0, 0, 0, 0.1)
    }
    Rectangle {
        id: paper
        anchors.fill: parent
        radius: 6
        color: card.comfort ? "#FFEBF0" : "#FFF6CC"
    }
    Column {
        id: text
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 6
        Text { text: card.page.heading; textFormat: Text.PlainText; color: "#5D5866"; font: theme.font(13, "semibold") }
        Text { width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: card.page.opening; textFormat: Text.PlainText; color: "#241F2B"; font: theme.handwriting(26, "bold") }
        Repeater {
            model: card.page.lines
            Row {
                required property var modelData
                width: text.width
                spacing: 8
                Text { id: bullet; text: "•"; textFormat: Text.PlainText; color: "#241F2B"; font: theme.handwriting(23, "medium") }
                Text { width: parent.width - bullet.width - 8; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: modelData; textFormat: Text.PlainText; color: "#241F2B"; font: theme.handwriting(23, "medium") }
            }
        }
        Text { width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: card.page.closing; textFormat: Text.PlainText; color: "#241F2B"; font: theme.handwriting(24, "bold") }
        Row {
            anchors.right: parent.right
            spacing: 6
            Text { text: card.signature; textFormat: Text.PlainText; color: "#241F2B"; font: theme.handwriting(24, "bold") }
            Icon { visible: card.comfort; anchors.verticalCenter: parent.verticalCenter; width: 15; height: 15; name: "heart.fill"; color: "#E58BA3" }
        }
    }
    Item { // the comfort sticker in the top trailing corner
        visible: card.comfort
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 10
        width: 22
        height: 22
        rotation: 14
        Icon { anchors.fill: parent; name: "heart.fill"; color: "#E58BA3" }
        Icon { anchors.fill: parent; name: "heart"; color: "#241F2B"; opacity: 0.85 }
    }
}
