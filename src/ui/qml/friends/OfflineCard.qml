import QtQuick
import "../kit"
import "../panel"
import "../social"

// Tops the page while this computer is offline: Friends needs the internet.
CardBox {
    objectName: "friendsOffline"
    fill: theme.colors.softFill
    stroke: theme.colors.cardLine
    padding: 16

    Row {
        anchors.left: parent.left // mirrored on a right-to-left page
        spacing: 6
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            width: 15
            height: 15
            name: "wifi.slash"
            color: theme.colors.ink
        }
        Text {
            text: panel.text("You're in Offline mode")
            textFormat: Text.PlainText
            color: theme.colors.ink
            font: theme.font(16, "semibold")
        }
    }
    Hint {
        width: parent.width
        text: panel.text("Friends needs the internet. Switch to Online in Settings › Privacy to see your friends and send visits.")
    }
}
