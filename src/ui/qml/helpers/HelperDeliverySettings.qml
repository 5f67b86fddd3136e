import QtQuick
import Kobble.Enums
import ".."
import "../kit"
import "../panel"
import "../settings"

// How pets bring helper alerts and when they stay quiet, and how to send alerts of one's own
// from scripts. Every control writes straight into the model.
Column {
    id: screen

    readonly property var delivery: { helperSettings.revision; return helperSettings.delivery() }

    width: parent ? parent.width : 0
    spacing: 14

    component Heading: Text {
        textFormat: Text.PlainText
        font: theme.font(22, "semibold")
        color: theme.colors.ink
        Accessible.role: Role.Heading
    }

    Heading { text: helperSettings.text("How they tell you") }
    Repeater {
        model: screen.delivery.rows
        delegate: Rectangle {
            required property var modelData
            objectName: "delivery:" + modelData.id
            width: screen.width
            height: rowContent.implicitHeight + 28
            radius: 16
            color: modelData.selected ? theme.colors.selectedFill : theme.colors.surface
            border.width: 2
            border.color: modelData.selected ? theme.colors.ink : theme.colors.line
            Accessible.role: Role.RadioButton
            Accessible.name: modelData.title
            Accessible.checked: modelData.selected
            Row {
                id: rowContent
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    radius: 10
                    color: "transparent"
                    border.width: 2
                    border.color: modelData.selected ? theme.colors.primary : "#C9C3D3"
                    Rectangle {
                        visible: modelData.selected
                        anchors.centerIn: parent
                        width: 10
                        height: 10
                        radius: 5
                        color: theme.colors.primary
                    }
                }
                Column {
                    spacing: 1
                    Text { text: modelData.title; textFormat: Text.PlainText; font: theme.font(16, "semibold"); color: theme.colors.ink }
                    Text { text: modelData.sub; textFormat: Text.PlainText; font: theme.font(13, "regular"); color: theme.colors.inkSecondary }
                }
            }
            MouseArea { anchors.fill: parent; onClicked: helperSettings.chooseDelivery(modelData.id) }
        }
    }
    Item { width: 1; height: 8 }
    Heading { text: helperSettings.text("Stay quiet when") }
    Rectangle {
        width: screen.width
        height: quiet.implicitHeight
        radius: 16
        color: theme.colors.surface
        border.width: 2
        border.color: theme.colors.line
        Column {
            id: quiet
            x: 14
            width: parent.width - 28
            // By count, so that a time being typed keeps its field.
            Repeater {
                model: screen.delivery.quiet.length
                delegate: Column {
                    required property int index
                    readonly property var modelData: screen.delivery.quiet[index]
                    width: quiet.width
                    spacing: 6
                    topPadding: 10
                    bottomPadding: 10
                    Rectangle { visible: index > 0; width: quiet.width; height: 1; color: theme.colors.line }
                    Item {
                        width: quiet.width
                        height: labels.implicitHeight
                        Column {
                            id: labels
                            width: parent.width - quietSwitch.width - 12
                            spacing: 1
                            Text { width: parent.width; wrapMode: Text.Wrap; text: modelData.title; textFormat: Text.PlainText; font: theme.font(16, "medium"); color: theme.colors.ink }
                            Text { width: parent.width; wrapMode: Text.Wrap; text: modelData.sub; textFormat: Text.PlainText; font: theme.font(13, "regular"); color: theme.colors.inkSecondary }
                        }
                        PetToggle {
                            id: quietSwitch
                            objectName: "quiet:" + modelData.key
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            checked: modelData.on
                            Accessible.name: modelData.title
                            onToggled: (on) => helperSettings.setQuiet(modelData.key, on)
                        }
                    }
                    Row {
                        objectName: "quietTimes"
                        visible: modelData.key === "quietHours" && screen.delivery.quietHours
                        spacing: 14
                        Text { anchors.verticalCenter: parent.verticalCenter; text: helperSettings.text("From"); textFormat: Text.PlainText; font: theme.font(13, "regular"); color: theme.colors.ink }
                        TimeOfDayField {
                            objectName: "quietFrom"
                            hour: screen.delivery.from.hour
                            minute: screen.delivery.from.minute
                            onHourChanged: if (hour !== screen.delivery.from.hour) helperSettings.setQuietTime("from", hour, minute)
                            onMinuteChanged: if (minute !== screen.delivery.from.minute) helperSettings.setQuietTime("from", hour, minute)
                        }
                        Text { anchors.verticalCenter: parent.verticalCenter; text: helperSettings.text("To"); textFormat: Text.PlainText; font: theme.font(13, "regular"); color: theme.colors.ink }
                        TimeOfDayField {
                            objectName: "quietTo"
                            hour: screen.delivery.to.hour
                            minute: screen.delivery.to.minute
                            onHourChanged: if (hour !== screen.delivery.to.hour) helperSettings.setQuietTime("to", hour, minute)
                            onMinuteChanged: if (minute !== screen.delivery.to.minute) helperSettings.setQuietTime("to", hour, minute)
                        }
                    }
                }
            }
        }
    }
    Item { width: 1; height: 8 }
    Heading { text: helperSettings.text("Send your own alerts") }
    CodeBox {
        objectName: "sayLink"
        host: helperSettings
        caption: helperSettings.text("From any script, run kobble say, or open this link:")
        code: "kobble://say?pet=pockets&text=Build%20passed"
    }
    CodeBox {
        objectName: "sayCommand"
        host: helperSettings
        caption: helperSettings.text("From a script:")
        code: "kobble say \"Deploy failed\" --kind failure"
    }
    Rectangle {
        width: screen.width
        height: privacy.implicitHeight + 28
        radius: 16
        color: theme.colors.softFill
        Row {
            id: privacy
            x: 14
            y: 14
            width: parent.width - 28
            spacing: 10
            Icon { width: 18; height: 18; name: "eye.slash"; color: theme.colors.ink }
            Text {
                width: parent.width - 28
                wrapMode: Text.Wrap
                text: helperSettings.text("Zida can't read your messages, email or other apps' notifications. Calendar details and app usage stay on this computer.")
                textFormat: Text.PlainText
                font: theme.font(14, "regular")
                color: theme.colors.ink
            }
        }
    }
}
