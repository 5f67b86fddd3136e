import QtQuick
import Kobble.Enums
import "kit"
import "settings"

// A question the program puts to the user: its message, the longer text, an optional list, box
// and line to type (which has the keys from the start), and the buttons, the first of which acts.
// Escape chooses the last button; Return chooses the first unless the question says a slip of the
// key must not decide.
Rectangle {
    id: view

    required property var question

    property int choice: question.chosen
    property bool checked: false
    // The second list's option; -1: the one picked from the longer list, which stands at the top;
    // -2: the row that opens the longer list, chosen only while the second list has no options.
    property int listed: question.listOptions.length > 0 ? 0 : -2
    // The option picked from the longer list; -1 before a pick.
    property int further: -1
    // The longer list is open under the second list.
    property bool choosingFurther: false
    readonly property var listRows: {
        const rows = []
        if (view.further >= 0) rows.push({value: -1, label: view.question.moreOptions[view.further]})
        view.question.listOptions.forEach((label, index) => rows.push({value: index, label: label}))
        if (view.question.moreLabel.length > 0) rows.push({value: -2, label: view.question.moreLabel})
        return rows
    }

    function press(button) {
        view.question.answer(button, view.choice, view.checked, field.text, view.listed, time.hour, time.minute,
                             view.listed === -1 ? view.further : -1)
    }
    // The keys go with the longer list while it is open, and back to the second list after.
    function chooseFurther() {
        view.choosingFurther = true
        furtherList.forceActiveFocus()
        furtherList.openList()
    }
    // Left without a pick, the second list goes back to its top row.
    function furtherClosed() {
        listMenu.forceActiveFocus()
        if (!view.choosingFurther) return
        view.choosingFurther = false
        view.listed = view.listRows[0].value
    }

    implicitWidth: 480
    // What it all takes with the whole longer text: the window is made as tall, up to a bound.
    implicitHeight: message.y + message.implicitHeight + 12 + detail.implicitHeight + 12 + controls.height
                    + controls.anchors.bottomMargin + buttons.height + buttons.anchors.bottomMargin
    color: theme.colors.surface
    focus: true
    Accessible.role: Role.Dialog
    Accessible.name: question.message

    Keys.onEscapePressed: press(question.buttons.length - 1)
    Keys.onReturnPressed: if (question.returnPresses) press(0)
    Keys.onEnterPressed: if (question.returnPresses) press(0)

    Text {
        id: message
        objectName: "message"
        x: 24
        y: 22
        width: parent.width - 48
        wrapMode: Text.Wrap
        text: view.question.message
        textFormat: Text.PlainText
        font: theme.font(17, "semibold")
        color: theme.colors.ink
    }
    // The longer text takes what the message, the controls and the buttons leave, and scrolls.
    Flickable {
        x: 24
        anchors.top: message.bottom
        anchors.topMargin: 12
        anchors.bottom: controls.top
        anchors.bottomMargin: 12
        width: parent.width - 48
        contentHeight: detail.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Text {
            id: detail
            objectName: "detail"
            width: parent.width
            wrapMode: Text.Wrap
            text: view.question.detail
            textFormat: Text.PlainText
            font: theme.font(13, "regular")
            color: theme.colors.inkSecondary
        }
    }
    Column {
        id: controls
        x: 24
        anchors.bottom: buttons.top
        anchors.bottomMargin: 16
        spacing: 12
        Rectangle {
            visible: view.question.hasField
            width: 300
            height: 28
            radius: 6
            color: theme.colors.background
            border.width: 1
            border.color: field.activeFocus ? theme.colors.primary : theme.colors.line
            TextInput {
                id: field
                objectName: "field"
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 16
                clip: true
                focus: view.question.hasField
                color: theme.colors.ink
                font: theme.font(13, "regular")
                Accessible.role: Role.EditableText
                Accessible.name: view.question.placeholder
                Component.onCompleted: if (view.question.hasField) forceActiveFocus()
                onAccepted: if (view.question.returnPresses) view.press(0)
                Keys.onEscapePressed: view.press(view.question.buttons.length - 1)
            }
            Text {
                visible: field.text === ""
                anchors.fill: field
                text: view.question.placeholder
                textFormat: Text.PlainText
                color: theme.colors.inkTertiary
                font: theme.font(13, "regular")
            }
        }
        ChoiceMenu {
            objectName: "choices"
            visible: view.question.choices.length > 0
            width: 280
            listHeight: 220
            options: view.question.choices.map((label, index) => ({value: index, label: label}))
            selection: view.choice
            onChosen: (value) => view.choice = value
        }
        // What one of the choices asks for besides: an option of a list of its own, or a time of day.
        Item {
            visible: view.question.listFor >= 0 && view.choice === view.question.listFor
            width: 280
            height: listMenu.height
            // The longer list opens where the second list stands; its own pill is never seen.
            ChoiceMenu {
                id: furtherList
                objectName: "further"
                width: parent.width
                listHeight: 220
                opacity: 0
                enabled: view.choosingFurther
                Accessible.ignored: !view.choosingFurther
                options: view.question.moreOptions.map((label, index) => ({value: index, label: label}))
                selection: view.further
                onChosen: (value) => {
                    view.choosingFurther = false
                    view.further = value
                    view.listed = -1
                }
                // A pick comes just after the list closes: whether one came is known after both.
                onListOpenChanged: if (!listOpen) Qt.callLater(view.furtherClosed)
            }
            ChoiceMenu {
                id: listMenu
                objectName: "list"
                width: parent.width
                listHeight: 220
                options: view.listRows
                selection: view.listed
                onChosen: (value) => value === -2 ? view.chooseFurther() : view.listed = value
            }
        }
        TimeOfDayField {
            id: time
            objectName: "time"
            visible: view.question.timeFor >= 0 && view.choice === view.question.timeFor
            hour: view.question.hour
            minute: view.question.minute
            hourName: view.question.hourName
            minuteName: view.question.minuteName
        }
        Row {
            visible: view.question.checkbox.length > 0
            spacing: 10
            PetToggle {
                objectName: "checkbox"
                checked: view.checked
                Accessible.name: view.question.checkbox
                onToggled: (on) => view.checked = on
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: view.question.checkbox
                textFormat: Text.PlainText
                font: theme.font(13, "regular")
                color: theme.colors.ink
            }
        }
    }
    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        layoutDirection: Enums.RightToLeft
        spacing: 10
        Repeater {
            model: view.question.buttons
            PillButton {
                required property string modelData
                required property int index
                objectName: "button-" + index
                // A step that cannot be undone is drawn in the danger colour.
                look: index === 0 && view.question.destructive
                      ? Object.assign({}, theme.pill("primary", false), {fill: theme.colors.danger, border: theme.colors.danger})
                      : theme.pill(index === 0 ? "primary" : "secondary", false)
                reduceMotion: theme.reduceMotion
                text: modelData
                onClicked: view.press(index)
            }
        }
    }
}
