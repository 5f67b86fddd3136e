import QtQuick
import Kobble.Enums
import ".."
import "../kit"
import "../social"

// Joining Friends: the display name, the join button (the age question first where it was not
// answered old enough) and why the last join failed.
Column {
    id: join

    required property var page

    objectName: "joinSection"
    width: parent ? parent.width : 340
    spacing: 10

    Text {
        width: parent.width
        text: panel.text("Invite friends, send pets to visit each other and special deliveries. No account, no email.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        color: theme.colors.inkSecondary
        font: theme.font(13, "regular")
    }
    Rectangle {
        width: parent.width
        height: nameInput.height + 14
        radius: 8
        color: theme.colors.surface
        border.width: 1
        border.color: nameInput.activeFocus ? theme.colors.primary : theme.colors.line
        TextInput {
            id: nameInput
            objectName: "displayName"
            x: 10
            width: parent.width - 20
            // As tall as the hint too, whose glyphs may stand taller than the typed name's.
            height: Math.max(implicitHeight, placeholder.implicitHeight)
            anchors.verticalCenter: parent.verticalCenter
            clip: true
            // Far more than any name the service takes, so that a stray paste stays small.
            maximumLength: 200
            color: theme.colors.ink
            font: theme.font(14, "regular")
            horizontalAlignment: TextInput.AlignLeft
            Accessible.role: Role.EditableText
            Accessible.name: placeholder.text
            Component.onCompleted: text = friendsScreen.name
            onTextEdited: friendsScreen.name = text
            onAccepted: if (join.page.canJoin) friendsScreen.join()
            Text {
                id: placeholder
                visible: nameInput.text === ""
                anchors.fill: parent
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignLeft
                text: panel.text("Your display name (1–24 characters)")
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: theme.colors.inkTertiary
                font: theme.font(14, "regular")
            }
        }
    }
    PillButton {
        id: joinButton
        objectName: "joinFriends"
        anchors.left: parent.left // mirrored on a right-to-left page
        look: theme.pill("primary", false)
        reduceMotion: theme.reduceMotion
        enabled: join.page.canJoin
        text: join.page.joining ? panel.text("Joining…") : panel.text("Join Friends")
        implicitWidth: joinLabel.implicitWidth + leftPadding + rightPadding
        contentItem: Item {
            implicitWidth: joinLabel.implicitWidth
            implicitHeight: joinLabel.implicitHeight
            Row {
                id: joinLabel
                anchors.centerIn: parent
                spacing: 8
                // Comes and goes growing from its centre as it fades, unless motion is reduced.
                WorkingMark {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: opacity > 0
                    opacity: join.page.joining ? 1 : 0
                    scale: join.page.joining ? 1 : 0.4
                    color: joinButton.look.label
                    Behavior on opacity {
                        enabled: !theme.reduceMotion
                        NumberAnimation { duration: 160; easing.type: Easing.OutQuad }
                    }
                    Behavior on scale {
                        enabled: !theme.reduceMotion
                        NumberAnimation { duration: 160; easing.type: Easing.OutQuad }
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: joinButton.text
                    textFormat: Text.PlainText
                    font: joinButton.look.font
                    color: joinButton.look.label
                }
            }
        }
        onClicked: friendsScreen.join()
    }
    InlineNotice {
        objectName: "joinMessage"
        visible: join.page.joinMessage !== ""
        width: parent.width
        tone: "error"
        text: join.page.joinMessage
    }
    FriendsPrivacyNote { objectName: "privacyNote"; width: parent.width }
}
