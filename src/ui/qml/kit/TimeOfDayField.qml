import QtQuick
import Kobble.Enums

// A time of day to set: hours and minutes, each a number to type or to step with its buttons or
// the arrow keys, wrapping round the day and the hour. On a 12-hour clock, as the user's is, the
// hours go 1 to 12 beside a switch between the day's halves; `hour` is 0 to 23 either way.
Row {
    id: field

    property int hour: 0
    property int minute: 0
    readonly property var clock: theme.clock()
    readonly property bool twelve: clock.twelveHour === true
    readonly property bool afternoon: field.hour >= 12
    // Names each part for screen readers.
    property string hourName: "Hour"
    property string minuteName: "Minute"

    spacing: 6

    function stepHour(by) { field.hour = (field.hour + by + 24) % 24 }
    function stepMinute(by) { field.minute = (field.minute + by + 60) % 60 }

    component Part: Rectangle {
        id: part
        required property int value
        required property int most
        required property string name
        property int least: 0
        property bool pad: true
        signal typed(int value)
        signal stepped(int by)

        function padded(number) { return (pad && number < 10 ? "0" : "") + number }
        // What the user types stays as typed until the part is left; a step shows at once.
        onValueChanged: if (!input.typing) input.text = padded(value)

        width: 44
        height: 28
        radius: 6
        color: theme.colors.background
        border.width: 1
        border.color: input.activeFocus ? theme.colors.primary : theme.colors.line
        TextInput {
            id: input
            objectName: part.objectName + "Input"
            anchors.centerIn: parent
            width: parent.width - 12
            horizontalAlignment: TextInput.AlignHCenter
            property bool typing: false
            Component.onCompleted: text = part.padded(part.value)
            maximumLength: 2
            selectByMouse: true
            inputMethodHints: Enums.ImhDigitsOnly
            validator: IntValidator { bottom: part.least; top: part.most }
            color: theme.colors.ink
            font: theme.font(13, "regular")
            Accessible.role: Role.SpinBox
            Accessible.name: part.name
            onActiveFocusChanged: if (activeFocus) selectAll()
            onTextEdited: {
                if (!acceptableInput) return
                typing = true
                part.typed(parseInt(text, 10))
                typing = false
            }
            onEditingFinished: text = part.padded(part.value)
            Keys.onUpPressed: part.stepped(1)
            Keys.onDownPressed: part.stepped(-1)
        }
    }

    Part {
        objectName: "hour"
        value: field.twelve ? (field.hour + 11) % 12 + 1 : field.hour
        least: field.twelve ? 1 : 0
        most: field.twelve ? 12 : 23
        pad: !field.twelve
        name: field.hourName
        // A typed hour stays in the half of the day shown beside it.
        onTyped: (value) => field.hour = field.twelve ? value % 12 + (field.afternoon ? 12 : 0) : value
        onStepped: (by) => field.stepHour(by)
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: ":"
        textFormat: Text.PlainText
        font: theme.font(15, "semibold")
        color: theme.colors.ink
    }
    Part {
        objectName: "minute"
        value: field.minute
        most: 59
        name: field.minuteName
        onTyped: (value) => field.minute = value
        onStepped: (by) => field.stepMinute(by)
    }
    Rectangle {
        objectName: "dayPeriod"
        visible: field.twelve
        anchors.verticalCenter: parent.verticalCenter
        width: period.implicitWidth + 14
        height: 28
        radius: 6
        color: periodArea.containsMouse ? theme.colors.selectedFill : theme.colors.background
        border.width: 1
        border.color: activeFocus ? theme.colors.primary : theme.colors.line
        activeFocusOnTab: visible
        function toggle() { field.hour = (field.hour + 12) % 24 }
        Keys.onSpacePressed: toggle()
        Keys.onUpPressed: toggle()
        Keys.onDownPressed: toggle()
        Accessible.role: Role.Button
        Accessible.name: period.text
        Accessible.onPressAction: toggle()
        Text {
            id: period
            objectName: "dayPeriodText"
            anchors.centerIn: parent
            text: field.afternoon ? field.clock.pm : field.clock.am
            textFormat: Text.PlainText
            color: theme.colors.ink
            font: theme.font(13, "regular")
        }
        MouseArea {
            id: periodArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: parent.toggle()
        }
    }
    Column {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0
        Repeater {
            model: [1, -1]
            Rectangle {
                required property int modelData
                objectName: modelData > 0 ? "later" : "earlier"
                width: 22
                height: 14
                radius: 4
                color: area.containsMouse ? theme.colors.selectedFill : "transparent"
                Accessible.role: Role.Button
                Accessible.name: modelData > 0 ? "+" : "-"
                Text {
                    anchors.centerIn: parent
                    text: parent.modelData > 0 ? "▲" : "▼"
                    textFormat: Text.PlainText
                    font: theme.font(8, "regular")
                    color: theme.colors.inkSecondary
                }
                // The minutes step by five, and carry into the hours.
                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: {
                        const total = (field.hour * 60 + field.minute + 5 * parent.modelData + 1440) % 1440
                        field.hour = Math.floor(total / 60)
                        field.minute = total % 60
                    }
                }
            }
        }
    }
}
