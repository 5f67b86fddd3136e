import QtQuick
import Kobble.Enums
import ".."
import "../kit"
import "../panel"

// A pet's letter from its box, and the card for winning it back: its trust, the three steps and
// a treat while it is in the box, the note that it came home once it is out. `pet` is the pet's
// id, given by the window; a pet no longer in the household leaves the window empty.
Rectangle {
    id: view

    property string pet
    readonly property var card: { letters.revision; return letters.letter(view.pet) }

    objectName: "letterView"
    implicitWidth: 760
    implicitHeight: 620
    color: theme.colors.sky
    LayoutMirroring.enabled: theme.rightToLeft
    LayoutMirroring.childrenInherit: true

    Row {
        visible: view.card.found
        x: 32
        y: 32
        spacing: 28

        // The letter, pinned a little askew with a strip of tape.
        Item {
            objectName: "letter"
            width: 330
            height: letterText.implicitHeight + 56
            rotation: -2
            Accessible.role: Role.StaticText
            Accessible.name: [dear.text, living.text, please.text, signature.text].join(" ")

            Rectangle { // its shadow
                x: 0
                y: 3
                width: parent.width
                height: parent.height
                color: Qt.rgba(0, 0, 0, 0.15)
            }
            Rectangle { anchors.fill: parent; color: "#FFF1A8" }
            Column {
                id: letterText
                x: 28
                y: 28
                width: parent.width - 56
                spacing: 10
                Text { id: dear; width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: letters.text("Dear human,"); textFormat: Text.PlainText; color: "#241F2B"; font: theme.handwriting(34, "bold"); Accessible.ignored: true }
                Text { id: living; width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: letters.text("I'm living in my box for a while. Don't look for me."); textFormat: Text.PlainText; color: "#241F2B"; font: theme.handwriting(32, "medium"); Accessible.ignored: true }
                Text { id: please; width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: letters.text("(please look for me)"); textFormat: Text.PlainText; color: "#5D5866"; font: theme.handwriting(28, "medium"); Accessible.ignored: true }
                Item {
                    width: parent.width
                    height: signature.implicitHeight
                    Row {
                        anchors.right: parent.right
                        spacing: 6
                        Text { id: signature; objectName: "signature"; text: view.card.signature || ""; textFormat: Text.PlainText; color: "#241F2B"; font: theme.handwriting(34, "bold"); Accessible.ignored: true }
                        Icon { anchors.verticalCenter: parent.verticalCenter; width: 22; height: 22; name: "pawprint.fill"; color: "#241F2B" }
                    }
                }
            }
            Rectangle { // the tape
                anchors.horizontalCenter: parent.horizontalCenter
                y: -10
                width: 100
                height: 22
                color: Qt.rgba(1, 1, 1, 0.6)
            }
        }

        // The win-back card.
        Rectangle {
            objectName: "winBack"
            width: 340
            height: winBack.implicitHeight + 44
            radius: 22
            color: "white"
            border.width: 2.5
            border.color: theme.colors.bubbleInk

            Column {
                id: winBack
                x: 22
                y: 22
                width: parent.width - 44
                spacing: 14

                Row {
                    width: parent.width
                    spacing: 12
                    Image {
                        objectName: "avatar"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 64
                        height: 64
                        source: view.card.found ? "image://letterpets/" + view.pet + "/" + letters.revision : ""
                        sourceSize: Qt.size(Math.ceil(64 * Screen.devicePixelRatio), Math.ceil(64 * Screen.devicePixelRatio))
                        cache: false
                        smooth: true
                        Accessible.ignored: true
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 76
                        spacing: 2
                        Text { objectName: "title"; width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: view.card.title || ""; textFormat: Text.PlainText; color: theme.colors.bubbleInk; font: theme.font(24, "semibold") }
                        Text { objectName: "since"; visible: view.card.inBox === true; width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: view.card.since || ""; textFormat: Text.PlainText; color: theme.colors.cardSecondaryText; font: theme.font(14, "regular") }
                    }
                }

                Item {
                    width: parent.width
                    height: trustTitle.implicitHeight
                    Text { id: trustTitle; anchors.left: parent.left; text: letters.text("Trust in you"); textFormat: Text.PlainText; color: theme.colors.bubbleInk; font: theme.font(15, "semibold") }
                    Text { objectName: "trust"; anchors.right: parent.right; text: view.card.trustLabel || ""; textFormat: Text.PlainText; color: theme.colors.dangerText; font: theme.font(15, "semibold") }
                }
                TrustMeter { width: parent.width; trust: view.card.trust || 0; compact: true }

                Column {
                    objectName: "steps"
                    visible: view.card.inBox === true
                    width: parent.width
                    spacing: 14
                    Text { width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: view.card.winTitle || ""; textFormat: Text.PlainText; color: theme.colors.bubbleInk; font: theme.font(16, "semibold") }
                    Repeater {
                        model: view.card.inBox ? view.card.steps : []
                        StepRow { required property var modelData; width: parent.width; step: modelData; onDoIt: letters.doStep(view.pet, modelData.id) }
                    }
                    PillButton {
                        objectName: "treat"
                        look: theme.pill("outlined", true)
                        reduceMotion: theme.reduceMotion
                        text: letters.text("Leave a treat by the box")
                        onClicked: letters.treat(view.pet)
                    }
                    Text { width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: view.card.note || ""; textFormat: Text.PlainText; color: theme.colors.cardSecondaryText; font: theme.font(13, "regular") }
                }
                Text {
                    objectName: "forgave"
                    visible: view.card.found === true && view.card.inBox !== true
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    text: letters.text("Moved back in. Forgave you. Did not forget.")
                    textFormat: Text.PlainText
                    color: theme.colors.bubbleInk
                    font: theme.font(15, "regular")
                }
            }
        }
    }
}
