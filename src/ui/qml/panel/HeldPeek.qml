import QtQuick
import ".."
import "cards"

// A look at one held item in its own small window: whose it is, then a private notice, its picture
// or its text (which can be selected and copied), "Copy it back", "Done" and its detail. Once the
// item is not held any more the window says so.
Rectangle {
    id: peek

    // The held item's id, as the router opens the window.
    property string item
    readonly property var v: { heldPeek.revision; return heldPeek.view(item) }

    objectName: "heldPeek"
    width: 420
    height: 320
    color: theme.colors.surface
    LayoutMirroring.enabled: theme.rightToLeft
    LayoutMirroring.childrenInherit: true

    Item {
        visible: peek.v.found === true
        x: 20
        y: 34
        width: parent.width - 40
        height: parent.height - 54

        CardText {
            id: holder
            width: parent.width
            text: peek.v.holder || ""
            secondary: true
        }
        Item {
            id: body
            y: holder.height + 12
            width: parent.width
            height: parent.height - y - buttons.height - 12
            CardText {
                objectName: "peekSecret"
                visible: peek.v.content === "secret"
                width: parent.width
                text: peek.v.content === "secret" ? peek.v.text : ""
                size: 15
            }
            Image {
                objectName: "peekImage"
                visible: peek.v.content === "image"
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
                source: peek.v.image || ""
                Accessible.name: peek.v.imageTitle || ""
            }
            Flickable {
                visible: peek.v.content === "text"
                anchors.fill: parent
                clip: true
                contentHeight: words.height
                TextEdit {
                    id: words
                    objectName: "peekText"
                    width: body.width
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.PlainText
                    text: peek.v.content === "text" ? peek.v.text : ""
                    color: theme.colors.ink
                    font: theme.font(15, "regular")
                }
            }
        }
        Item {
            id: buttons
            anchors.bottom: parent.bottom
            width: parent.width
            height: copy.height
            Row {
                spacing: 8
                PillButton {
                    id: copy
                    objectName: "copyBack"
                    reduceMotion: theme.reduceMotion
                    look: theme.pill("primary", false)
                    text: panel.text("Copy it back")
                    onClicked: heldPeek.copyBack(peek.item)
                }
                PillButton {
                    objectName: "peekDone"
                    reduceMotion: theme.reduceMotion
                    look: theme.pill("outlined", false)
                    text: panel.text("Done")
                    onClicked: heldPeek.done()
                }
            }
            CardText {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: peek.v.detail || ""
                size: 12
                secondary: true
                wrapMode: Text.NoWrap
            }
        }
    }
    Column {
        visible: peek.v.found !== true
        anchors.centerIn: parent
        spacing: 12
        Text {
            objectName: "notHeld"
            anchors.horizontalCenter: parent.horizontalCenter
            text: panel.text("It's not held any more.")
            textFormat: Text.PlainText
            color: theme.colors.ink
            font: theme.font(15, "regular")
        }
        PillButton {
            anchors.horizontalCenter: parent.horizontalCenter
            reduceMotion: theme.reduceMotion
            look: theme.pill("outlined", false)
            text: panel.text("Done")
            onClicked: heldPeek.done()
        }
    }
}
