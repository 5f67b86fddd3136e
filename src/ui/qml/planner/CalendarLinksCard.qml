import QtQuick
import Kobble.Enums
import ".."
import "../kit"
import "../panel"

// The calendar links card: school calendar feeds connected, read again and disconnected. The
// link is typed in a hidden field and never shown again; the planner keeps it in the keyring.
Rectangle {
    id: card

    readonly property var shown: { calendarLinks.revision; return calendarLinks.card() }

    width: parent ? parent.width : 600
    height: column.implicitHeight + 28
    radius: 14
    color: theme.colors.softFill
    Accessible.role: Role.Grouping
    Accessible.name: planner.text("Calendar links")

    Column {
        id: column
        x: 14
        y: 14
        width: card.width - 28
        spacing: 10

        Row {
            anchors.left: parent.left
            spacing: 6
            Icon { anchors.verticalCenter: parent.verticalCenter; width: 16; height: 16; name: "graduationcap"; color: theme.colors.ink }
            Text { text: planner.text("Calendar links"); textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(15, "semibold") }
        }
        Text {
            objectName: "linksIntro"
            visible: card.shown.intro
            width: parent.width
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            text: planner.text("Bring in what's due. Copy the calendar link from Canvas (Calendar \u203A Calendar Feed), Moodle (Calendar \u203A Export), Blackboard, Brightspace, Schoology or your calendar app, and paste it here. Kobble only reads it, straight from that site, and keeps the link in your keyring. Anyone with the link can read the calendar, so don't share it. Everything with a date becomes something due (from Canvas, only assignments); repeating events are skipped.")
            textFormat: Text.PlainText
            color: theme.colors.inkSecondary
            font: theme.font(13, "regular")
        }
        Text {
            objectName: "linksOffline"
            visible: card.shown.offline
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: planner.text("Calendar links need Online mode (Settings \u203A Privacy).")
            textFormat: Text.PlainText
            color: theme.colors.inkSecondary
            font: theme.font(12, "regular")
        }

        ListEditor {
            id: editor
            objectName: "linksEditor"
            width: parent.width
            title: planner.text("Calendar links")
            rows: card.shown.rows
            limit: card.shown.limit
            emptyText: planner.text("No calendars connected yet. Add one below.")
            canAdd: card.shown.canAdd
            notice: card.shown.notice
            onAdd: calendarLinks.connect()
            onRemove: (row) => calendarLinks.askDisconnect(row.id)
            onRowAction: (row, label) => calendarLinks.sync(row.id)

            PlannerField {
                id: nameField
                objectName: "linkName"
                width: Math.max(130, placeholderWidth)
                text: calendarLinks.name
                placeholder: planner.text("Name (optional)")
                Accessible.name: planner.text("Name, optional")
                onEdited: (text) => calendarLinks.name = text
                onAccepted: editor.submit()
            }
            Rectangle {
                width: Math.max(120, column.width - nameField.width - 80 - 90 - 32)
                height: nameField.height
                radius: 6
                color: theme.colors.background
                border.width: 1
                border.color: linkInput.activeFocus ? theme.colors.primary : theme.colors.line
                Accessible.role: Role.EditableText
                Accessible.name: planner.text("Calendar link")
                TextInput {
                    id: linkInput
                    objectName: "linkInput"
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 16
                    clip: true
                    echoMode: TextInput.Password
                    color: theme.colors.ink
                    font: theme.font(14, "regular")
                    onTextEdited: calendarLinks.setLink(text)
                    onAccepted: editor.submit()
                    Connections {
                        target: calendarLinks
                        function onLinkCleared() { linkInput.clear(); nameField.focusText() }
                    }
                }
                Text {
                    visible: linkInput.text === ""
                    anchors.fill: linkInput
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignLeft
                    text: planner.text("Calendar link")
                    textFormat: Text.PlainText
                    color: theme.colors.inkTertiary
                    font: theme.font(14, "regular")
                }
            }
            PillButton {
                objectName: "pasteLink"
                look: theme.pill("outlined", true)
                text: planner.text("Paste")
                onClicked: linkInput.text = calendarLinks.paste()
            }
            Connections {
                target: calendarLinks
                function onAddFinished() { editor.addFinished() }
            }
        }

        CalendarGuideView { width: parent.width }
    }

    // The disconnect question, over the card while a link is being disconnected.
    Rectangle {
        objectName: "disconnectQuestion"
        visible: card.shown.disconnecting !== null
        anchors.fill: parent
        radius: 14
        color: theme.colors.surface
        border.width: 1
        border.color: theme.colors.line
        Column {
            anchors.centerIn: parent
            width: parent.width - 40
            spacing: 10
            Text { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: planner.text("Disconnect this calendar?"); textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(15, "semibold") }
            Text { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; text: planner.text("Kobble forgets the link. Assignments you typed yourself stay either way."); textFormat: Text.PlainText; color: theme.colors.inkSecondary; font: theme.font(13, "regular") }
            Flow {
                width: parent.width
                spacing: 8
                PillButton { objectName: "disconnectRemove"; look: theme.pill("outlined", true); text: planner.text("Disconnect and remove its assignments"); onClicked: calendarLinks.disconnect(false) }
                PillButton { objectName: "disconnectKeep"; look: theme.pill("outlined", true); text: planner.text("Disconnect, keep the finished and past ones"); onClicked: calendarLinks.disconnect(true) }
                PillButton { objectName: "disconnectCancel"; look: theme.pill("quiet", true); text: planner.text("Cancel"); onClicked: calendarLinks.dismissQuestion() }
            }
        }
    }
}
