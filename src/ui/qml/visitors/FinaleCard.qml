import QtQuick
import QtQuick.Templates as T

// The finale's vote: its question, the finalists to pick from on the finale day, and who was
// picked. `card` comes from visitors.event().finale.
Rectangle {
    id: finale

    required property var card

    objectName: "finaleCard"
    implicitHeight: column.implicitHeight + 32
    radius: 14
    color: "#FFF4EC"
    border.width: 1
    border.color: "#FFD9C2"

    Column {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 10
        Text { width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: finale.card.choice; textFormat: Text.PlainText; color: theme.colors.bubbleInk; font: theme.font(16, "semibold") }
        Row {
            spacing: 14
            Repeater {
                model: finale.card.finalists
                T.AbstractButton {
                    required property var modelData
                    objectName: "finalist:" + modelData.id
                    enabled: modelData.enabled
                    implicitWidth: Math.max(56, name.implicitWidth)
                    implicitHeight: 56 + 4 + name.implicitHeight
                    Accessible.name: modelData.name
                    onClicked: visitors.pickFinale(modelData.id)
                    contentItem: Item {
                        Rectangle { // the ring of the pick
                            visible: modelData.picked
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 62; height: 62; y: -3
                            radius: 31
                            color: "transparent"
                            border.width: 3
                            border.color: theme.colors.primary
                        }
                        Image {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 56; height: 56
                            source: "image://visitors/pet/" + modelData.id + "/" + modelData.mood + "/" + visitors.revision
                            sourceSize: Qt.size(Math.ceil(56 * Screen.devicePixelRatio), Math.ceil(56 * Screen.devicePixelRatio))
                            cache: false
                        }
                        Text { id: name; anchors.horizontalCenter: parent.horizontalCenter; y: 60; text: modelData.name; textFormat: Text.PlainText; color: theme.colors.bubbleInk; font: theme.font(13, "medium") }
                    }
                }
            }
        }
        Text { objectName: "finaleFooter"; visible: text !== ""; width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: finale.card.footer; textFormat: Text.PlainText; color: theme.colors.cardSecondaryText; font: theme.font(13, "regular") }
    }
}
