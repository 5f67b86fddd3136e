import QtQuick
import Kobble.Enums
import ".."
import "../deliveries"
import "../kit"
import "../panel/apps"
import "../social"

// The Desk app: the way to the delivery desk, the deliveries friends sent, and what happens when
// one arrives. The page keeps nothing: the receive mode is the settings', chosen through the model.
Column {
    id: app

    readonly property var page: { deskApp.revision; return deskApp.page() }

    objectName: "deskApp"
    width: parent ? parent.width : 380
    spacing: 18

    Component.onCompleted: deskApp.shown()

    Item {
        width: parent.width
        height: Math.max(deskTexts.implicitHeight, openDesk.height)
        Column {
            id: deskTexts
            anchors.left: parent.left
            anchors.right: openDesk.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Text {
                width: parent.width
                text: panel.text("Send a special delivery")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                color: theme.colors.ink
                font: theme.font(16, "semibold")
                Accessible.role: Role.Heading
            }
            Hint {
                width: parent.width
                text: panel.text("Your pet acts out a message, in a mood you pick.")
            }
        }
        PillButton {
            id: openDesk
            objectName: "openDesk"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            look: theme.pill("primary", true)
            reduceMotion: theme.reduceMotion
            text: panel.text("Open the Desk")
            onClicked: deskApp.openDesk()
        }
    }

    // A delivery sent before Kobble last ended that failed for good once it went again: Send
    // again opens the desk on it, Delete forgets it.
    InlineNotice {
        objectName: "unsentNotice"
        visible: app.page.unsent !== ""
        width: parent.width
        tone: "error"
        text: app.page.unsent
        canRetry: true
        actionTitle: panel.text("Send again")
        otherTitle: panel.text("Delete")
        onRetry: deskApp.openDesk()
        onOther: deskApp.deleteUnsent()
    }

    DeliveryInboxSection {
        width: parent.width
        page: app.page
    }

    Column {
        objectName: "receiveModes"
        width: parent.width
        spacing: 6
        AppSectionTitle { text: panel.text("When one arrives") }
        Column {
            width: parent.width
            spacing: 4
            Accessible.role: Role.Grouping
            Accessible.name: panel.text("Special deliveries")
            Repeater {
                model: app.page.modes
                RadioChoice {
                    required property var modelData
                    objectName: "mode-" + modelData.id
                    width: parent.width
                    label: modelData.label
                    chosen: app.page.mode === modelData.id
                    size: 14
                    onPicked: deskApp.chooseMode(modelData.id)
                }
            }
        }
        Hint {
            width: parent.width
            text: panel.text("The first one from each friend asks first. Calls, full screen, focus and quiet hours hold them back.")
        }
    }
}
