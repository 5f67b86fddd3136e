import QtQuick
import ".."
import "../kit"

// The assignment editor sheet: what is due, its class and kind, when, and notes.
EditorSheet {
    id: sheet

    cardWidth: 460
    objectName: "assignmentEditor"

    Text { objectName: "editorTitle"; width: parent.width; horizontalAlignment: Text.AlignLeft; text: sheet.draft.title; textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(20, "semibold") }
    PlannerField {
        objectName: "assignmentTitle"
        width: parent.width
        text: sheet.draft.name
        placeholder: planner.text("What's due, like Chapter 4 questions")
        onEdited: (text) => planner.setDraft("name", text)
        onAccepted: planner.save()
        Component.onCompleted: focusText()
    }
    ClassChoice { width: parent.width; classes: sheet.draft.classes; chosen: sheet.draft.classID; onPicked: (id) => planner.setDraft("classID", id) }
    Column {
        anchors.left: parent.left
        spacing: 4
        Text { anchors.left: parent.left; text: planner.text("Kind"); textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(13, "semibold") }
        Row {
            anchors.left: parent.left
            spacing: 6
            Repeater {
                model: sheet.draft.kinds
                delegate: PillButton {
                    required property var modelData
                    objectName: "kind:" + modelData.id
                    look: theme.pill(modelData.id === sheet.draft.kind ? "primary" : "outlined", true)
                    text: modelData.label
                    Accessible.checked: modelData.id === sheet.draft.kind
                    onClicked: planner.setDraft("kind", modelData.id)
                }
            }
        }
    }
    Row {
        anchors.left: parent.left
        spacing: 12
        DayStepper { objectName: "due"; anchors.verticalCenter: parent.verticalCenter; label: planner.text("Due"); dateText: sheet.draft.whenText; onStepped: (days) => planner.setDraft("whenDays", days) }
    }
    TimeOfDayField {
        // A time reads hours first in every language; only its place follows the layout.
        LayoutMirroring.enabled: false
        x: theme.rightToLeft ? parent.width - width : 0
        objectName: "dueTime"
        readonly property string stored: sheet.draft.whenClock || "00:00"
        hour: Number(stored.slice(0, 2))
        minute: Number(stored.slice(3, 5))
        // Only what the user picks is written back; the binding's own first values are not.
        onHourChanged: if (hour !== Number(stored.slice(0, 2))) planner.setDraft("whenTime", hour + ":" + stored.slice(3, 5))
        onMinuteChanged: if (minute !== Number(stored.slice(3, 5))) planner.setDraft("whenTime", stored.slice(0, 2) + ":" + minute)
    }
    Text { objectName: "notesLabel"; width: parent.width; horizontalAlignment: Text.AlignLeft; text: planner.text("assignment|Notes"); textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(13, "semibold") }
    Rectangle {
        width: parent.width
        height: 70
        radius: 6
        color: theme.colors.background
        border.width: 1
        border.color: theme.colors.line
        TextEdit {
            objectName: "notes"
            anchors.fill: parent
            anchors.margins: 6
            text: sheet.draft.notes
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            color: theme.colors.ink
            font: theme.font(13, "regular")
            onTextChanged: if (text !== sheet.draft.notes) planner.setDraft("notes", text)
            Keys.onReturnPressed: (event) => event.accepted = false
        }
    }
    EditorButtons {
        isNew: sheet.draft.isNew
        canSave: sheet.draft.canSave
        onRemoved: planner.removeEdited()
        onCancelled: planner.closeEditor()
        onSaved: planner.save()
    }
}
