import QtQuick
import ".."
import "../kit"
import "../friends"

// "Look around": its switch, asking the age first when needed, with an optional nickname; while it
// runs, the time left, hiding and stopping, the waves and invites received and the people here; its
// status line in both states. A report sheet for one person opens over it.
Column {
    id: section

    property string nickname
    property var reporting: null
    property bool askingAge: false
    readonly property var page: { lookScreen.revision; return lookScreen.page(section.nickname) }

    objectName: "lookSection"
    spacing: 12

    Component.onCompleted: if (nickname === "") nickname = lookScreen.savedNickname()

    Item {
        width: parent.width
        height: Math.max(title.height, lookSwitch.height)
        SectionTitle {
            id: title
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignLeft
            text: panel.text("Look around")
        }
        PetToggle {
            id: lookSwitch
            objectName: "lookSwitch"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: panel.text("Look around")
            enabled: section.page.canSwitch === true
            checked: section.page.on === true
            onToggled: (on) => {
                if (lookScreen.switchTo(on, section.nickname) === "askAge") section.askingAge = true
                // The switch shows look around as the model has it, not the click.
                checked = Qt.binding(() => section.page.on === true)
            }
        }
    }
    Column {
        objectName: "lookSetup"
        visible: section.page.on !== true
        width: parent.width
        spacing: 8
        Hint {
            width: parent.width
            text: panel.text("Say hi to other Kobble people on this Wi-Fi who've switched this on too. They see your pet. If you both wave, you each see a nickname. It switches itself off after 10 minutes.")
        }
        NoteField {
            id: nicknameField
            objectName: "nickname"
            width: parent.width
            text: section.nickname
            placeholder: section.page.placeholder || ""
            label: panel.text("Nickname people see in Look around, after you both wave")
            onEdited: (typed) => {
                section.nickname = lookScreen.cut(typed)
                // A cut nickname is written back, so the field holds what is kept.
                if (nicknameField.input.text !== section.nickname) nicknameField.input.text = section.nickname
            }
        }
        Text {
            objectName: "nicknameWarning"
            visible: section.page.nameRejected === true
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: panel.text("Up to 20 letters or numbers, with no links, phone numbers or words we don't allow.")
            color: theme.colors.warmInk
            font: theme.font(12, "medium")
        }
    }
    Loader {
        objectName: "lookRunning"
        active: section.page.on === true
        visible: active
        width: parent.width
        sourceComponent: LookAroundRunning {
            width: section.width
            page: section.page
            onReport: (person) => section.reporting = person
        }
    }
    Text {
        objectName: "lookStatus"
        visible: text !== ""
        width: parent.width
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        text: section.page.status || ""
        textFormat: Text.PlainText
        color: theme.colors.warmInk
        font: theme.font(13, "medium")
    }

    SheetPopup {
        id: reportSheet
        showing: section.reporting !== null
        onDismissed: section.reporting = null
        sheet: LookReportSheet {
            person: section.reporting || {}
            onDismissed: Qt.callLater(reportSheet.close)
        }
    }
    SheetPopup {
        id: ageSheet
        showing: section.askingAge
        onDismissed: section.askingAge = false
        sheet: AgeGateSheet {
            onAllowed: lookScreen.startNow(section.nickname)
            onDismissed: Qt.callLater(ageSheet.close)
        }
    }
}
