import QtQuick
import Kobble.Enums
import ".."
import "../kit"
import "../panel"

// The remind-me sheet: what to be reminded of, when (typed into the text, a quick pick, the time
// and the calendar), whether it repeats, the line saying what will be stored, the reminders coming
// up, and Remind me. In its window it has Cancel and closes once stored; in the reminders app it
// clears itself and stays. The sheet's state starts afresh with each new sheet.
Item {
    id: sheet

    property bool inPanel: false
    property string text: ""
    property double due: reminderSheet.defaultDue()
    property string repeats: "never"
    property bool showCalendar: false
    property bool typedTime: false
    property double shownMonth: due

    // Read again whenever the sheet's state or the reminders change.
    readonly property var picks: { reminderSheet.revision; return reminderSheet.quickPicks(sheet.due) }
    readonly property string summary: { reminderSheet.revision; return reminderSheet.summary(sheet.due, sheet.repeats) }
    readonly property string cleanText: reminderSheet.cleanText(sheet.text, sheet.typedTime)
    readonly property var coming: { reminderSheet.revision; return reminderSheet.upcoming(sheet.inPanel) }

    function typed(now) {
        sheet.text = now
        const read = reminderSheet.typedDue(now)
        if (read === undefined) return
        sheet.due = read
        sheet.typedTime = true
    }
    function submit() {
        if (!reminderSheet.submit(sheet.text, sheet.due, sheet.repeats, sheet.typedTime, sheet.inPanel)) return
        if (!sheet.inPanel) return
        field.text = ""
        sheet.text = ""
        sheet.due = reminderSheet.defaultDue()
        sheet.repeats = "never"
        sheet.typedTime = false
    }

    objectName: "reminderView"
    implicitWidth: inPanel ? 320 : 460
    implicitHeight: form.implicitHeight + (inPanel ? 0 : 40)
    LayoutMirroring.enabled: theme.rightToLeft
    LayoutMirroring.childrenInherit: true
    Keys.onEscapePressed: if (!sheet.inPanel) reminderSheet.cancel()
    // Return stores from anywhere in the sheet; in the text field the field hears it first.
    Keys.onReturnPressed: sheet.submit()
    Keys.onEnterPressed: sheet.submit()

    Rectangle { anchors.fill: parent; visible: !sheet.inPanel; color: theme.colors.surface }

    Column {
        id: form
        x: sheet.inPanel ? 0 : 20
        y: sheet.inPanel ? 0 : 20
        width: sheet.width - 2 * x
        spacing: 14

        Text { width: parent.width; horizontalAlignment: Text.AlignLeft; text: reminderSheet.text("Remind me…"); textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(sheet.inPanel ? 16 : 20, "semibold") }

        LineField {
            id: field
            objectName: "reminderText"
            width: parent.width
            placeholder: reminderSheet.text("Call the landlord")
            input.Accessible.name: reminderSheet.text("What to remind you about")
            onTextChanged: sheet.typed(text)
            onAccepted: sheet.submit()
            Component.onCompleted: if (!sheet.inPanel) input.forceActiveFocus()
        }

        Flow {
            objectName: "quickPicks"
            width: parent.width
            spacing: 6
            Repeater {
                model: sheet.picks
                PillButton {
                    required property var modelData
                    objectName: "pick:" + modelData.label
                    look: theme.pill(modelData.primary ? "primary" : "outlined", true)
                    reduceMotion: theme.reduceMotion
                    text: modelData.label
                    onClicked: sheet.due = modelData.at
                }
            }
        }

        Row {
            id: whenRow
            objectName: "whenRow"
            spacing: 10
            Text { anchors.verticalCenter: parent.verticalCenter; text: reminderSheet.text("When"); textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(15, "regular") }
            Text { objectName: "whenDay"; anchors.verticalCenter: parent.verticalCenter; text: reminderSheet.when(sheet.due); textFormat: Text.PlainText; color: theme.colors.inkSecondary; font: theme.font(13, "regular") }
            TimeOfDayField {
                objectName: "whenTime"
                // Hours before minutes, in every language.
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true
                anchors.verticalCenter: parent.verticalCenter
                hour: reminderSheet.hour(sheet.due)
                minute: reminderSheet.minute(sheet.due)
                hourName: reminderSheet.text("Hour")
                minuteName: reminderSheet.text("Minute")
                onHourChanged: if (hour !== reminderSheet.hour(sheet.due)) sheet.due = reminderSheet.atTime(sheet.due, hour, minute)
                onMinuteChanged: if (minute !== reminderSheet.minute(sheet.due)) sheet.due = reminderSheet.atTime(sheet.due, hour, minute)
            }
            Rectangle {
                id: calendarButton
                objectName: "calendarButton"
                anchors.verticalCenter: parent.verticalCenter
                width: 28
                height: 28
                radius: 6
                color: sheet.showCalendar ? theme.colors.segmentTrack : "transparent"
                Icon { anchors.centerIn: parent; width: 16; height: 16; name: "calendar"; color: theme.colors.ink; fallback: "31" }
                MouseArea {
                    id: calendarPress
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: { sheet.shownMonth = sheet.due; sheet.showCalendar = !sheet.showCalendar }
                }
                ToolTipText { text: reminderSheet.text("Pick a day on the calendar"); shown: calendarPress.containsMouse }
                Accessible.role: Role.Button
                Accessible.name: reminderSheet.text("Pick a day on the calendar")
                Accessible.onPressAction: sheet.showCalendar = !sheet.showCalendar
            }
        }

        Row {
            objectName: "repeatMenu"
            spacing: 8
            Text { anchors.verticalCenter: parent.verticalCenter; text: reminderSheet.text("Repeat"); textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(13, "semibold") }
            Flow {
                width: Math.min(260, form.width - 60)
                spacing: 4
                Repeater {
                    model: reminderSheet.repeats()
                    PillButton {
                        required property var modelData
                        objectName: "repeat:" + modelData.id
                        look: theme.pill(sheet.repeats === modelData.id ? "primary" : "quiet", true)
                        reduceMotion: theme.reduceMotion
                        text: modelData.label
                        onClicked: sheet.repeats = modelData.id
                    }
                }
            }
        }

        Text { objectName: "summary"; width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: sheet.summary; textFormat: Text.PlainText; color: theme.colors.inkSecondary; font: theme.font(13, "regular") }

        Column {
            objectName: "comingUp"
            visible: sheet.coming.length > 0
            width: parent.width
            spacing: 4
            Text { text: reminderSheet.text("Coming up"); textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(13, "semibold") }
            Repeater {
                model: sheet.coming
                Item {
                    required property var modelData
                    objectName: "coming:" + modelData.id
                    width: parent.width
                    height: Math.max(rowText.implicitHeight, 18)
                    Icon { id: bell; objectName: modelData.repeats ? "repeat" : "bell"; anchors.left: parent.left; anchors.verticalCenter: parent.verticalCenter; width: 14; height: 14; name: modelData.repeats ? "repeat" : "bell"; color: theme.colors.inkSecondary }
                    Text { id: rowText; anchors.left: bell.right; anchors.leftMargin: 8; anchors.right: rowWhen.left; anchors.rightMargin: 8; anchors.verticalCenter: parent.verticalCenter; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; maximumLineCount: 1; text: modelData.text; textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(13, "regular") }
                    Text { id: rowWhen; anchors.right: remove.left; anchors.rightMargin: 8; anchors.verticalCenter: parent.verticalCenter; text: modelData.when; textFormat: Text.PlainText; color: theme.colors.inkSecondary; font: theme.font(12, "regular") }
                    Icon {
                        id: remove
                        objectName: "remove"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        name: "xmark.circle.fill"
                        color: theme.colors.inkSecondary
                        fallback: "x"
                        Accessible.role: Role.Button
                        Accessible.name: modelData.removeLabel
                        Accessible.onPressAction: reminderSheet.remove(modelData.id)
                        MouseArea { anchors.fill: parent; onClicked: reminderSheet.remove(modelData.id) }
                    }
                }
            }
        }

        Item {
            width: parent.width
            height: remind.implicitHeight
            Row {
                anchors.right: parent.right
                spacing: 8
                PillButton {
                    objectName: "cancel"
                    visible: !sheet.inPanel
                    look: theme.pill("outlined", true)
                    reduceMotion: theme.reduceMotion
                    text: reminderSheet.text("Cancel")
                    onClicked: reminderSheet.cancel()
                }
                PillButton {
                    id: remind
                    objectName: "remind"
                    enabled: sheet.cleanText !== ""
                    look: theme.pill("primary", true)
                    reduceMotion: theme.reduceMotion
                    text: reminderSheet.text("Remind me")
                    onClicked: sheet.submit()
                }
            }
        }
    }
    // The calendar's popover, over the rows below the button; a click beside it dismisses it.
    MouseArea {
        anchors.fill: parent
        visible: sheet.showCalendar
        z: 9
        onClicked: sheet.showCalendar = false
    }
    MonthCalendar {
        objectName: "calendar"
        visible: sheet.showCalendar
        z: 10
        anchors.right: parent.right
        anchors.rightMargin: sheet.inPanel ? 0 : 20
        y: form.y + whenRow.y + whenRow.height + 6
        month: { reminderSheet.revision; return reminderSheet.month(sheet.shownMonth, sheet.due) }
        onPicked: (day) => sheet.due = reminderSheet.onDay(sheet.due, day)
        onTurned: (to) => sheet.shownMonth = to
    }
}
