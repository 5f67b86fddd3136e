import QtQuick
import "../kit"
import "../panel"
import ".."

// Whether backups and exports are locked with a password: set it, change it, enter it again when
// this computer lost it, turn protection off, or remove the older backups made without it.
Column {
    id: section

    function t(english, values) { return settingsModel.text(english, values) }
    readonly property int live: backupsModel.revision
    readonly property string state: (live, backupsModel.protection)

    spacing: 10
    SectionTitle { text: section.t("Password protection") }

    Text {
        visible: section.state === "off"
        width: parent.width
        wrapMode: Text.Wrap
        text: section.t("Lock your backups and exports with a password, so a copy that ends up in a cloud folder, on a USB drive or in an email can't be read by anyone else. This computer remembers the password so the daily backup carries on. Kobble can't recover it: if you forget it, protected files can't be opened.")
        textFormat: Text.PlainText
        font: theme.font(14, "regular")
        color: theme.colors.inkSecondary
    }
    PillButton {
        objectName: "setPassword"
        visible: section.state === "off"
        look: theme.pill("outlined", true)
        reduceMotion: theme.reduceMotion
        text: section.t("Set a password…")
        onClicked: backupsModel.setPassword()
    }

    Row {
        visible: section.state === "on"
        spacing: 8
        Icon { anchors.verticalCenter: parent.verticalCenter; width: 14; height: 14; name: "lock.fill"; color: theme.colors.ink }
        Text {
            text: section.t("Backups and exports are locked with your password.")
            textFormat: Text.PlainText
            font: theme.font(14, "semibold")
            color: theme.colors.ink
        }
    }
    Text {
        visible: section.state === "on"
        width: parent.width
        wrapMode: Text.Wrap
        text: section.t("This computer remembers it, so the daily backup carries on. A new computer asks for it when you restore. Kobble can't recover it: keep it somewhere safe.")
        textFormat: Text.PlainText
        font: theme.font(13, "regular")
        color: theme.colors.inkSecondary
    }

    InlineNotice {
        objectName: "protectionPaused"
        visible: section.state === "paused"
        width: parent.width
        tone: "info"
        text: section.t("Protected backups are paused: this computer no longer has your backup password. Enter it again to carry on. Until then no new backups are made.")
    }

    Row {
        visible: section.state !== "off"
        spacing: 8
        PillButton {
            objectName: "changePassword"
            visible: section.state === "on"
            look: theme.pill("outlined", true)
            reduceMotion: theme.reduceMotion
            text: section.t("Change password…")
            onClicked: backupsModel.setPassword()
        }
        PillButton {
            objectName: "enterPassword"
            visible: section.state === "paused"
            look: theme.pill("primary", true)
            reduceMotion: theme.reduceMotion
            text: section.t("Enter the password…")
            onClicked: backupsModel.reenterPassword()
        }
        PillButton {
            objectName: "protectionOff"
            look: theme.pill("quiet", true)
            reduceMotion: theme.reduceMotion
            text: section.t("Turn off protection")
            onClicked: backupsModel.askProtectionOff()
        }
    }

    Row {
        visible: section.state === "on" && (section.live, backupsModel.unprotectedCount) > 0
        spacing: 8
        Text {
            objectName: "unprotectedCount"
            anchors.verticalCenter: parent.verticalCenter
            text: section.t("{count, plural, one {# older backup isn't} other {# older backups aren't}} protected.",
                            {"count": (section.live, backupsModel.unprotectedCount)})
            textFormat: Text.PlainText
            font: theme.font(13, "regular")
            color: theme.colors.inkSecondary
        }
        PillButton {
            objectName: "removeUnprotected"
            look: theme.pill("quiet", true)
            reduceMotion: theme.reduceMotion
            text: section.t("Remove them…")
            onClicked: backupsModel.askRemoveUnprotected()
        }
    }
}
