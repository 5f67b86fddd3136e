import QtQuick
import ".."

// The Privacy tab: what the pets can and cannot see, the connection, each permission as the
// signal sources see it, the daily usage count, and the way to backups.
Column {
    id: pane

    function t(english, values) { return settingsModel.text(english, values) }
    // The result of the last action, shown at the foot; it starts over with the tab.
    property string message: ""

    topPadding: 8
    spacing: 18

    Rectangle {
        width: parent.width
        height: promise.implicitHeight + 32
        radius: 14
        color: theme.colors.softFill
        Text {
            id: promise
            x: 16
            y: 16
            width: parent.width - 32
            wrapMode: Text.Wrap
            text: pane.t("Zida can't read your messages, email or other apps' notifications. Calendar details and app usage stay on this computer. No ads or advertising trackers.")
            textFormat: Text.PlainText
            font: theme.font(15, "regular")
            color: theme.colors.ink
        }
    }

    Column {
        width: parent.width
        spacing: 8
        PaneHeading { text: pane.t("Connection") }
        ConnectionChooser {
            objectName: "connectionChooser"
            width: parent.width
            mode: (settingsModel.revision, settingsModel.value("networkMode"))
            onChose: (mode) => settingsModel.set("networkMode", mode)
        }
    }

    Column {
        objectName: "permissionRows"
        width: parent.width
        spacing: 2
        PaneHeading { text: pane.t("Permissions") }
        Repeater {
            model: (settingsModel.revision, settingsModel.permissions(false))
            SettingsRow {
                required property var modelData
                objectName: "permission-" + modelData.id
                title: modelData.title
                subtitle: modelData.statusText
                PillButton {
                    objectName: "openSettings"
                    // The desktop has a page of its own for location only.
                    visible: parent.parent.modelData.status !== "granted" && parent.parent.modelData.id === "location"
                    look: theme.pill("outlined", true)
                    reduceMotion: theme.reduceMotion
                    text: pane.t("Open settings")
                    onClicked: settingsModel.openPermissionSettings(parent.parent.modelData.id)
                }
                Text {
                    objectName: "allowed"
                    visible: parent.parent.modelData.status === "granted"
                    text: "✓"
                    textFormat: Text.PlainText
                    font: theme.font(18, "bold")
                    color: theme.colors.toggleOn
                }
            }
        }
        Text {
            width: parent.width
            topPadding: 6
            wrapMode: Text.Wrap
            text: pane.t("Kobble never asks to record the screen, read other programs' keys or see all your files.")
            textFormat: Text.PlainText
            font: theme.font(13, "regular")
            color: theme.colors.inkSecondary
        }
    }

    Column {
        width: parent.width
        spacing: 4
        PaneHeading { text: pane.t("Usage counts") }
        SwitchRow {
            title: pane.t("Share daily usage counts")
            subtitle: pane.t("Off unless you turn it on. Once a day it sends a random number that changes every month, how Kobble was installed, the versions of Kobble and of your system, Kobble's language, and whether it is the first count from this computer. It tells us how many people use Kobble, nothing about what you do.")
            field: "shareUsage"
        }
    }

    Column {
        width: parent.width
        spacing: 8
        PaneHeading { text: pane.t("Friends") }
        Item {
            width: parent.width
            height: Math.max(friendsText.implicitHeight, openFriends.height)
            Text {
                id: friendsText
                anchors.left: parent.left
                anchors.right: openFriends.left
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.Wrap
                text: pane.t("What Friends shares, special deliveries and leaving Friends are in the Friends app.")
                textFormat: Text.PlainText
                font: theme.font(14, "regular")
                color: theme.colors.inkSecondary
            }
            PillButton {
                id: openFriends
                objectName: "openFriends"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                look: theme.pill("outlined", true)
                reduceMotion: theme.reduceMotion
                text: pane.t("Open Friends")
                onClicked: settingsModel.openFriends()
            }
        }
    }

    Column {
        width: parent.width
        spacing: 8
        PaneHeading { text: pane.t("Time recap") }
        Text {
            objectName: "recapKept"
            width: parent.width
            wrapMode: Text.Wrap
            text: (settingsModel.revision, settingsModel.detail("recapKeepDays"))
            textFormat: Text.PlainText
            font: theme.font(14, "regular")
            color: theme.colors.inkSecondary
        }
        PillButton {
            objectName: "clearRecap"
            look: theme.pill("outlined", true)
            reduceMotion: theme.reduceMotion
            text: pane.t("Clear Time recap history")
            onClicked: {
                settingsModel.clearTimeRecap()
                pane.message = pane.t("Cleared.")
            }
        }
    }

    Column {
        width: parent.width
        spacing: 8
        PaneHeading { text: pane.t("Your data and backups") }
        Text {
            width: parent.width
            wrapMode: Text.Wrap
            text: pane.t("Everything your pets remember lives on this computer. Backups, Export my data and moving to a new computer have their own tab.")
            textFormat: Text.PlainText
            font: theme.font(14, "regular")
            color: theme.colors.inkSecondary
        }
        PillButton {
            objectName: "toBackups"
            look: theme.pill("outlined", true)
            reduceMotion: theme.reduceMotion
            text: pane.t("Backups & moving computers")
            onClicked: settingsModel.showTab("backups")
        }
    }

    Text {
        objectName: "privacyMessage"
        visible: pane.message.length > 0
        text: pane.message
        textFormat: Text.PlainText
        font: theme.font(13, "regular")
        color: theme.colors.inkSecondary
    }
}
