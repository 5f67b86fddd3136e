import QtQuick
import Kobble.Enums
import "../panel"

// A postcard from a pet that left for good: a small picture of the place with the pet in it, and
// the handwritten greeting, message and signature beside a stamp. `postcard` is the card's id,
// given by the window. It has no controls.
Rectangle {
    id: view

    property string postcard
    readonly property var card: postcards.card(view.postcard)

    objectName: "postcardView"
    implicitWidth: 704
    implicitHeight: 380
    color: theme.colors.sky
    LayoutMirroring.enabled: theme.rightToLeft
    LayoutMirroring.childrenInherit: true

    Rectangle {
        objectName: "postcard"
        visible: view.card.found === true
        x: 14
        y: 14
        width: parent.width - 28
        height: parent.height - 28
        radius: 10
        color: "#FFF8E8"
        Accessible.role: Role.StaticText
        Accessible.name: view.card.accessible || ""
        Rectangle { z: -1; x: 0; y: 3; width: parent.width; height: parent.height; radius: 10; color: Qt.rgba(0, 0, 0, 0.15) }

        // The picture: sky, sun, two hills in the place's tint, its symbol and the pet.
        Item {
            id: picture
            objectName: "picture"
            // Anchored, so a right-to-left card mirrors it to the right of the handwriting.
            anchors.left: parent.left
            anchors.leftMargin: 14
            y: 14
            width: 310
            height: parent.height - 28
            clip: true
            Accessible.ignored: true
            Rectangle {
                anchors.fill: parent
                radius: 6
                gradient: Gradient {
                    GradientStop { position: 0; color: "#CDEBF7" }
                    GradientStop { position: 1; color: "#F6F4F8" }
                }
            }
            Rectangle { width: 54; height: 54; radius: 27; color: "#FFD66B"; x: parent.width / 2 - 27 + 70; y: parent.height - 54 - 86 }
            Rectangle { objectName: "farHill"; width: 330; height: 150; radius: 75; color: view.card.tint || "#74C69A"; opacity: 0.55; x: parent.width / 2 - 165 - 60; y: parent.height - 150 + 66 }
            Rectangle { objectName: "nearHill"; width: 300; height: 130; radius: 65; color: view.card.tint || "#74C69A"; x: parent.width / 2 - 150 + 80; y: parent.height - 130 + 76 }
            Icon { objectName: "placeSymbol"; visible: (view.card.symbol || "") !== ""; width: 54; height: 54; name: view.card.symbol || ""; color: Qt.rgba(1, 1, 1, 0.9); x: parent.width / 2 - 27 - 48; y: parent.height - 54 - 46 }
            Image {
                width: 96
                height: 96
                x: parent.width / 2 - 48 + 30
                y: parent.height - 96 - 14
                source: view.card.found ? "image://postcards/" + view.postcard : ""
                sourceSize: Qt.size(Math.ceil(96 * Screen.devicePixelRatio), Math.ceil(96 * Screen.devicePixelRatio))
            }
            Rectangle { anchors.fill: parent; radius: 6; color: "transparent"; border.width: 6; border.color: "white" }
        }

        // The handwriting.
        Column {
            anchors.left: picture.right
            anchors.leftMargin: 14
            y: 18
            width: parent.width - picture.width - 28 - 22
            spacing: 10
            Item {
                width: parent.width
                height: 66
                Rectangle {
                    objectName: "stamp"
                    anchors.right: parent.right
                    width: 58
                    height: 66
                    radius: 4
                    rotation: 4
                    color: "transparent"
                    border.width: 1.5
                    border.color: Qt.rgba(0x24 / 255, 0x1F / 255, 0x2B / 255, 0.5)
                    Column {
                        anchors.centerIn: parent
                        width: parent.width - 8
                        Icon { anchors.horizontalCenter: parent.horizontalCenter; width: 18; height: 18; name: "pawprint.fill"; color: Qt.rgba(0x24 / 255, 0x1F / 255, 0x2B / 255, 0.7) }
                        Text { objectName: "stampText"; width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; text: view.card.stamp || ""; textFormat: Text.PlainText; color: Qt.rgba(0x24 / 255, 0x1F / 255, 0x2B / 255, 0.7); font: theme.font(8, "semibold") }
                    }
                }
            }
            Text { objectName: "greeting"; width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: view.card.greeting || ""; textFormat: Text.PlainText; color: "#241F2B"; font: theme.handwriting(28, "bold") }
            Text { objectName: "message"; width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: view.card.message || ""; textFormat: Text.PlainText; color: "#241F2B"; font: theme.handwriting(22, "medium") }
            Text { objectName: "signature"; width: parent.width; horizontalAlignment: Text.AlignLeft; text: view.card.signature || ""; textFormat: Text.PlainText; color: "#241F2B"; font: theme.handwriting(28, "bold") }
            Repeater {
                model: 2
                Rectangle { width: parent.width; height: 1; color: theme.colors.bubbleInk; opacity: 0.25 }
            }
        }
    }
}
