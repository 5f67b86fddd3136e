import QtQuick
import Kobble.Enums
import "../panel"

// A date shown as the locale writes it, moved a day back or on with its buttons.
Row {
    id: stepper

    property string label
    property string dateText
    property bool canGoBack: true
    signal stepped(int days)

    spacing: 6
    Text { anchors.verticalCenter: parent.verticalCenter; text: stepper.label; textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(13, "semibold") }
    Rectangle {
        objectName: stepper.objectName + "Back"
        width: 24; height: 24; radius: 12
        anchors.verticalCenter: parent.verticalCenter
        color: theme.colors.softFill
        opacity: stepper.canGoBack ? 1 : 0.4
        Accessible.role: Role.Button
        Accessible.name: planner.text("A day earlier")
        Icon { anchors.centerIn: parent; width: 12; height: 12; name: theme.rightToLeft ? "chevron.right" : "chevron.left" }
        MouseArea { anchors.fill: parent; enabled: stepper.canGoBack; onClicked: stepper.stepped(-1) }
    }
    Text { objectName: stepper.objectName + "Text"; anchors.verticalCenter: parent.verticalCenter; text: stepper.dateText; textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(13, "regular") }
    Rectangle {
        objectName: stepper.objectName + "On"
        width: 24; height: 24; radius: 12
        anchors.verticalCenter: parent.verticalCenter
        color: theme.colors.softFill
        Accessible.role: Role.Button
        Accessible.name: planner.text("A day later")
        Icon { anchors.centerIn: parent; width: 12; height: 12; name: theme.rightToLeft ? "chevron.left" : "chevron.right" }
        MouseArea { anchors.fill: parent; onClicked: stepper.stepped(1) }
    }
}
