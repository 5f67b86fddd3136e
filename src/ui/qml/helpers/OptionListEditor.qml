import QtQuick
import ".."
import "../kit"
import "../panel"
import "../settings"

// A helper's list option as a list the user adds to and removes from, each change written back
// at once and answered with a notice whose "Undo" takes it back. The fields follow the list's
// kind: a name and an address, a word, a name and a day, a name and a time, or two currencies.
ListEditor {
    id: editor

    required property string helper
    required property string option
    readonly property var page: { helperSettings.revision; return optionLists.list(editor.helper, editor.option) }
    readonly property string kind: page.fields || "none"

    // What the user typed and picked; kept until an add goes in.
    property string name: ""
    property string value: ""
    property string other: ""
    property date day: {
        const tomorrow = new Date()
        tomorrow.setHours(0, 0, 0, 0)
        tomorrow.setDate(tomorrow.getDate() + 1)
        return tomorrow
    }
    property int hour: 12
    property int minute: 0

    title: page.title || ""
    rows: page.rows || []
    limit: page.limit || null
    emptyText: page.emptyText || ""
    chips: !!page.chips
    removeOnly: !!page.removeOnly
    canAdd: kind === "rates" || (kind === "nameDay" || kind === "nameTime" ? name.trim() !== "" : value.trim() !== "")
    notice: null

    Component.onCompleted: {
        if (kind !== "rates" || value !== "" || other !== "") return
        const start = optionLists.startingRates()
        value = start.from
        other = start.to
    }

    onAdd: {
        const input = {name: editor.name, value: editor.value, other: editor.other}
        if (kind === "nameDay") input.day = editor.day.getTime()
        if (kind === "nameTime") input.minuteOfDay = editor.hour * 60 + editor.minute
        const answer = optionLists.add(editor.helper, editor.option, input)
        editor.tell(answer)
        if (answer.added) {
            nameField.text = ""
            if (kind !== "rates") valueField.text = ""
        }
        if (answer.refocus) (kind === "nameValue" || kind === "nameDay" || kind === "nameTime" ? nameField : valueField).takeKeys()
        editor.addFinished()
    }
    onRemove: (row) => editor.tell(optionLists.remove(editor.helper, editor.option, row.id))
    onChoice: (label) => {
        if (editor.notice && editor.notice.undo) editor.tell(optionLists.undo(editor.helper, editor.option, editor.notice))
    }
    onNoticeDismissed: editor.notice = null

    // A notice replaces the last one; nothing to say keeps it.
    function tell(answer) {
        if (!answer || answer.id === undefined) return
        editor.notice = answer
        panel.announce(answer.outcome.detail ? answer.outcome.title + ". " + answer.outcome.detail : answer.outcome.title,
                       answer.outcome.kind === "success" ? 50 : 90)
    }

    component Field: TextBox {
        function takeKeys() { children[0].forceActiveFocus() }
        onSubmitted: editor.submit()
    }

    Field {
        id: nameField
        objectName: "listName"
        visible: editor.kind === "nameValue" || editor.kind === "nameDay" || editor.kind === "nameTime"
        width: 130
        placeholder: editor.page.namePlaceholder || ""
        Accessible.name: editor.page.nameLabel || ""
        onEdited: (text) => editor.name = text
    }
    Field {
        id: valueField
        objectName: "listValue"
        visible: editor.kind === "nameValue" || editor.kind === "value"
        // The rest of the line beside the name and "Add", for the hint of an address to show whole.
        width: Math.max(editor.kind === "value" ? 260 : 200,
                        editor.width - (nameField.visible ? nameField.width + 8 : 0) - editor.addWidth)
        placeholder: editor.page.valuePlaceholder || ""
        Accessible.name: editor.title
        onEdited: (text) => editor.value = text
    }
    // The day of a countdown, from tomorrow on, never before today.
    DayStepper {
        objectName: "listDay"
        visible: editor.kind === "nameDay"
        day: editor.day
        earliest: { const today = new Date(); today.setHours(0, 0, 0, 0); return today }
        onDayChanged: editor.day = day
    }
    TimeOfDayField {
        objectName: "listTime"
        visible: editor.kind === "nameTime"
        hour: editor.hour
        minute: editor.minute
        onHourChanged: editor.hour = hour
        onMinuteChanged: editor.minute = minute
    }
    Row {
        objectName: "listRates"
        visible: editor.kind === "rates"
        spacing: 6
        ChoiceMenu {
            objectName: "rateFrom"
            options: editor.kind === "rates" ? optionLists.currencies() : []
            selection: editor.value
            Accessible.name: panel.text("currency|From")
            onChosen: (code) => editor.value = code
        }
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
            name: LayoutMirroring.enabled ? "chevron.left" : "chevron.right"
            color: theme.colors.inkSecondary
        }
        ChoiceMenu {
            objectName: "rateTo"
            options: editor.kind === "rates" ? optionLists.currencies() : []
            selection: editor.other
            Accessible.name: panel.text("currency|To")
            onChosen: (code) => editor.other = code
        }
    }
}
