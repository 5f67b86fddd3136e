import QtQuick
import Kobble.Enums
import ".."
import "../settings"

// The age question before Friends, LAN Mode and looking around: birth month and year, handed to
// the model, which stores the first valid answer on this computer and judges it. Old enough, the
// sheet closes and the action asked for goes on (`allowed`); too young, it says why not and, for a
// household that joined Friends before the question existed, offers to leave at once. The
// presenter shows it only while `ageGate.status` is not "oldEnough", and hides it on `dismissed`.
Rectangle {
    id: sheet

    signal allowed()
    signal dismissed()

    // The choices of this showing; 0 for none.
    property int month: 0
    property int year: 0
    property string leaveMessage
    readonly property var monthNames: ageGate.monthNames()
    readonly property var years: ageGate.years()
    readonly property bool refusal: ageGate.status === "tooYoung"
    readonly property bool canContinue: month > 0 && year > 0
    readonly property string refusalText: panel.text("Friends and LAN Mode are for people aged 13 and over, so they aren't available right now.")

    function submit() {
        if (!canContinue) return
        // The action is told first: a presenter that hides the sheet on `dismissed` ends its
        // handlers with it.
        if (ageGate.answer(month, year) === "oldEnough") {
            allowed()
            dismissed()
        }
    }
    function close() { dismissed() }

    objectName: "ageGateSheet"
    width: 380
    implicitHeight: (refusal ? refusalColumn.implicitHeight : question.implicitHeight) + 40
    height: implicitHeight
    radius: 14
    color: theme.colors.surface
    focus: true
    Keys.onReturnPressed: refusal ? close() : submit()
    Keys.onEnterPressed: refusal ? close() : submit()
    Keys.onEscapePressed: close()

    // A screen reader hears the refusal once each time it is shown.
    property bool told: false
    function tell() {
        if (!refusal || told) return
        told = true
        panel.announce(refusalText, 90)
    }
    onRefusalChanged: tell()
    Component.onCompleted: tell()

    Connections {
        target: ageGate
        function onLeft(gone, why) {
            sheet.leaveMessage = gone ? "" : why
            if (gone) sheet.close()
        }
    }

    Column {
        id: question
        objectName: "ageQuestion"
        visible: !sheet.refusal
        x: 20
        y: 20
        width: sheet.width - 40
        spacing: 14
        Text {
            width: parent.width
            text: panel.text("When were you born?")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: theme.colors.ink
            font: theme.font(17, "semibold")
            Accessible.role: Role.Heading
        }
        Text {
            width: parent.width
            text: panel.text("Choose your birth month and year. This only decides which features are available to you. It stays on this computer and is never sent anywhere.")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: theme.colors.inkSecondary
            font: theme.font(13, "regular")
        }
        Row {
            spacing: 10
            ChoiceMenu {
                objectName: "birthMonth"
                width: 170
                listHeight: 300
                Accessible.name: panel.text("Birth month")
                options: [{value: 0, label: panel.text("Month")}].concat(
                             sheet.monthNames.map((name, index) => ({value: index + 1, label: name})))
                selection: sheet.month
                onChosen: value => sheet.month = value
            }
            ChoiceMenu {
                objectName: "birthYear"
                width: 120
                listHeight: 300
                Accessible.name: panel.text("Birth year")
                options: [{value: 0, label: panel.text("Year")}].concat(
                             sheet.years.map(year => ({value: year, label: String(year)})))
                selection: sheet.year
                onChosen: value => sheet.year = value
            }
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            PillButton {
                objectName: "ageCancel"
                look: theme.pill("outlined", true)
                reduceMotion: theme.reduceMotion
                text: panel.text("Cancel")
                onClicked: sheet.close()
            }
            PillButton {
                objectName: "ageContinue"
                look: theme.pill("primary", true)
                reduceMotion: theme.reduceMotion
                enabled: sheet.canContinue
                text: panel.text("Continue")
                onClicked: sheet.submit()
            }
        }
    }

    Column {
        id: refusalColumn
        objectName: "ageRefusal"
        visible: sheet.refusal
        x: 20
        y: 20
        width: sheet.width - 40
        spacing: 14
        Text {
            width: parent.width
            text: panel.text("Thanks for telling us")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: theme.colors.ink
            font: theme.font(17, "semibold")
            Accessible.role: Role.Heading
        }
        Text {
            width: parent.width
            text: sheet.refusalText
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: theme.colors.ink
            font: theme.font(13, "regular")
        }
        Text {
            width: parent.width
            text: panel.text("Your pets, reminders and everything else in Kobble keep working as usual. Your answer stays on this computer.")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: theme.colors.inkSecondary
            font: theme.font(13, "regular")
        }
        Column {
            objectName: "ageLeaveBlock"
            visible: ageGate.joined
            width: parent.width
            spacing: 8
            Text {
                width: parent.width
                text: panel.text("You joined Friends before we asked. You can leave and delete your household now, or any time in Settings › Privacy.")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                color: theme.colors.inkSecondary
                font: theme.font(13, "regular")
            }
            PillButton {
                objectName: "ageLeave"
                look: theme.pill("outlined", true)
                reduceMotion: theme.reduceMotion
                enabled: !ageGate.leaving
                text: panel.text("Leave Friends and delete my data")
                onClicked: ageGate.leave()
            }
            Text {
                objectName: "ageLeaveMessage"
                visible: sheet.leaveMessage !== ""
                width: parent.width
                text: sheet.leaveMessage
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                color: theme.colors.warmInk
                font: theme.font(12, "regular")
            }
        }
        Row {
            anchors.right: parent.right
            PillButton {
                objectName: "ageOK"
                look: theme.pill("primary", true)
                reduceMotion: theme.reduceMotion
                text: panel.text("OK")
                onClicked: sheet.close()
            }
        }
    }
}
