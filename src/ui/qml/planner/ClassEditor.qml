import QtQuick
import Kobble.Enums
import ".."
import "../kit"

// The class editor sheet: name, room, teacher, days, times and colour of one class.
EditorSheet {
    id: sheet

    cardWidth: 440
    objectName: "classEditor"

    Text { objectName: "editorTitle"; width: parent.width; horizontalAlignment: Text.AlignLeft; text: sheet.draft.title; textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(20, "semibold") }
    PlannerField {
        objectName: "className"
        width: parent.width
        text: sheet.draft.name
        placeholder: planner.text("Class, like Biology")
        onEdited: (text) => planner.setDraft("name", text)
        onAccepted: planner.save()
        Component.onCompleted: focusText()
    }
    Row {
        anchors.left: parent.left
        spacing: 8
        PlannerField { objectName: "room"; width: 216; text: sheet.draft.room; placeholder: planner.text("class|Room"); onEdited: (text) => planner.setDraft("room", text); onAccepted: planner.save() }
        PlannerField { objectName: "teacher"; width: 216; text: sheet.draft.teacher; placeholder: planner.text("Teacher"); onEdited: (text) => planner.setDraft("teacher", text); onAccepted: planner.save() }
    }
    Text { width: parent.width; horizontalAlignment: Text.AlignLeft; text: planner.text("Days"); textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(13, "semibold") }
    Row {
        anchors.left: parent.left
        spacing: 6
        Repeater {
            model: sheet.draft.chips
            delegate: PillButton {
                required property var modelData
                objectName: "day:" + modelData.day
                look: theme.pill(modelData.on ? "primary" : "outlined", true)
                text: modelData.label
                Accessible.name: modelData.name
                Accessible.checked: modelData.on
                onClicked: planner.setDraft("day", modelData.day)
            }
        }
    }
    Row {
        anchors.left: parent.left
        spacing: 18
        Column {
            spacing: 4
            Text { anchors.left: parent.left; text: planner.text("Starts"); textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(13, "semibold") }
            TimeOfDayField {
                // A time reads hours first in every language.
                LayoutMirroring.enabled: false
                objectName: "starts"
                readonly property string stored: sheet.draft.start || "00:00"
                hour: Number(stored.slice(0, 2))
                minute: Number(stored.slice(3, 5))
                // Only what the user picks is written back; the binding's own first values are not.
                onHourChanged: if (hour !== Number(stored.slice(0, 2))) planner.setDraft("start", hour + ":" + stored.slice(3, 5))
                onMinuteChanged: if (minute !== Number(stored.slice(3, 5))) planner.setDraft("start", stored.slice(0, 2) + ":" + minute)
            }
        }
        Column {
            spacing: 4
            Text { anchors.left: parent.left; text: planner.text("Ends"); textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(13, "semibold") }
            TimeOfDayField {
                // A time reads hours first in every language.
                LayoutMirroring.enabled: false
                objectName: "ends"
                readonly property string stored: sheet.draft.end || "00:00"
                hour: Number(stored.slice(0, 2))
                minute: Number(stored.slice(3, 5))
                // Only what the user picks is written back; the binding's own first values are not.
                onHourChanged: if (hour !== Number(stored.slice(0, 2))) planner.setDraft("end", hour + ":" + stored.slice(3, 5))
                onMinuteChanged: if (minute !== Number(stored.slice(3, 5))) planner.setDraft("end", stored.slice(0, 2) + ":" + minute)
            }
        }
    }
    Row {
        anchors.left: parent.left
        spacing: 8
        Repeater {
            model: sheet.draft.swatches
            delegate: Rectangle {
                required property var modelData
                objectName: "swatch:" + modelData.name
                width: 22; height: 22; radius: 11
                color: modelData.color
                border.width: modelData.on ? 2.5 : 0
                border.color: theme.colors.ink
                Accessible.role: Role.RadioButton
                Accessible.name: modelData.name
                Accessible.checked: modelData.on
                MouseArea { anchors.fill: parent; onClicked: planner.setDraft("color", modelData.color) }
            }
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
