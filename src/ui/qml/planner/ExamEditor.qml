import QtQuick
import ".."
import "../kit"

// The exam editor sheet: the exam, its class, when, how long and where.
EditorSheet {
    id: sheet

    cardWidth: 440
    objectName: "examEditor"

    Text { objectName: "editorTitle"; width: parent.width; horizontalAlignment: Text.AlignLeft; text: sheet.draft.title; textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(20, "semibold") }
    PlannerField {
        objectName: "examTitle"
        width: parent.width
        text: sheet.draft.name
        placeholder: planner.text("Exam, like Biology midterm")
        onEdited: (text) => planner.setDraft("name", text)
        onAccepted: planner.save()
        Component.onCompleted: focusText()
    }
    ClassChoice { width: parent.width; classes: sheet.draft.classes; chosen: sheet.draft.classID; onPicked: (id) => planner.setDraft("classID", id) }
    DayStepper { objectName: "when"; anchors.left: parent.left; label: planner.text("When"); dateText: sheet.draft.whenText; onStepped: (days) => planner.setDraft("whenDays", days) }
    TimeOfDayField {
        // A time reads hours first in every language; only its place follows the layout.
        LayoutMirroring.enabled: false
        x: theme.rightToLeft ? parent.width - width : 0
        objectName: "whenTime"
        readonly property string stored: sheet.draft.whenClock || "00:00"
        hour: Number(stored.slice(0, 2))
        minute: Number(stored.slice(3, 5))
        // Only what the user picks is written back; the binding's own first values are not.
        onHourChanged: if (hour !== Number(stored.slice(0, 2))) planner.setDraft("whenTime", hour + ":" + stored.slice(3, 5))
        onMinuteChanged: if (minute !== Number(stored.slice(3, 5))) planner.setDraft("whenTime", stored.slice(0, 2) + ":" + minute)
    }
    Row {
        anchors.left: parent.left
        spacing: 12
        PillButton { objectName: "shorter"; look: theme.pill("outlined", true); text: "−"; Accessible.name: planner.text("Shorter"); onClicked: planner.setDraft("length", -1) }
        Text { objectName: "length"; anchors.verticalCenter: parent.verticalCenter; text: sheet.draft.length; textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(13, "regular") }
        PillButton { objectName: "longer"; look: theme.pill("outlined", true); text: "+"; Accessible.name: planner.text("Longer"); onClicked: planner.setDraft("length", 1) }
        PlannerField { objectName: "examRoom"; width: 160; text: sheet.draft.room; placeholder: planner.text("class|Room"); onEdited: (text) => planner.setDraft("room", text); onAccepted: planner.save() }
    }
    EditorButtons {
        isNew: sheet.draft.isNew
        canSave: sheet.draft.canSave
        onRemoved: planner.removeEdited()
        onCancelled: planner.closeEditor()
        onSaved: planner.save()
    }
}
