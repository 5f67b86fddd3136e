import QtQuick
import Kobble.Enums
import "../panel"

// One beat of an episode: its pets in the beat's mood on the tag's colour, the time, the tag and
// the words. The card keeps its light colours in the dark look: it is a page of the story.
Rectangle {
    id: card

    required property var beat

    color: "#FFFFFF"
    radius: 18
    border.width: 2
    border.color: theme.colors.cardLine
    clip: true
    Accessible.role: Role.StaticText
    Accessible.name: beat.accessible

    Item {
        id: picture
        width: card.width
        height: 170
        Rectangle {
            anchors.fill: parent
            // Inside the card's line, so the corners stay round.
            anchors.margins: card.border.width
            anchors.bottomMargin: 0
            radius: card.radius - card.border.width
            color: card.beat.scene
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.radius; color: parent.color }
        }
        Row {
            objectName: "beatPets"
            visible: card.beat.pets.length > 0
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 6
            spacing: 4
            Repeater {
                model: card.beat.pets
                delegate: Image {
                    required property var modelData
                    objectName: "beatPet"
                    anchors.bottom: parent ? parent.bottom : undefined
                    width: modelData.size
                    height: modelData.size
                    source: modelData.source
                    sourceSize: Qt.size(Math.ceil(modelData.size * Screen.devicePixelRatio),
                                        Math.ceil(modelData.size * Screen.devicePixelRatio))
                    mirror: modelData.flipped
                    smooth: true
                    Accessible.ignored: true
                }
            }
        }
        Icon {
            objectName: "pawPrint"
            visible: card.beat.pets.length === 0
            anchors.centerIn: parent
            width: 44
            height: 44
            name: "pawprint.fill"
            color: card.beat.labelInk
            opacity: 0.3
            Accessible.ignored: true
        }
        Rectangle {
            objectName: "beatTime"
            x: LayoutMirroring.enabled ? parent.width - width - 12 : 12
            y: 12
            width: timeText.implicitWidth + 20
            height: timeText.implicitHeight + 8
            radius: height / 2
            color: "#FFFFFF"
            Text {
                id: timeText
                anchors.centerIn: parent
                text: card.beat.time
                textFormat: Text.PlainText
                font: theme.font(13, "semibold")
                color: theme.colors.bubbleInk
            }
        }
    }

    Column {
        anchors.top: picture.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 14
        spacing: 8
        Rectangle {
            id: tag
            objectName: "beatTag"
            anchors.left: parent.left
            width: Math.min(tagText.implicitWidth + 16, parent.width)
            height: tagText.implicitHeight + 6
            radius: height / 2
            color: card.beat.labelFill
            Text {
                id: tagText
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.parent.width - 16)
                text: card.beat.tag
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                font: theme.font(12, "semibold", 0.6)
                color: card.beat.labelInk
            }
        }
        Text {
            objectName: "beatText"
            width: parent.width
            // What is left of the card below the picture, the padding and the label.
            height: Math.max(0, card.height - picture.height - 28 - tag.height - 8)
            text: card.beat.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 6
            elide: Text.ElideRight
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
            font: theme.font(15, "regular")
            color: theme.colors.bubbleInk
            horizontalAlignment: Text.AlignLeft
        }
    }
}
