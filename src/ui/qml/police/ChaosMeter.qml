import QtQuick
import Kobble.Enums
import "../panel"

// One line: "Chaos", five paws filled up to the stage in the stage's one colour, and the stage's
// name, marked while it rises. `meter` comes from police.meter() or police.chaos().
Row {
    id: gauge

    required property var meter

    spacing: 8
    Accessible.role: Role.StaticText
    Accessible.name: meter.accessibility

    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: gauge.meter.label
        textFormat: Text.PlainText
        color: theme.colors.ink
        font: theme.font(13, "semibold")
        Accessible.ignored: true
    }
    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Accessible.ignored: true
        Repeater {
            model: 5
            delegate: Icon {
                required property int index
                readonly property bool filled: index < gauge.meter.filled
                objectName: filled ? "paw:filled" : "paw:empty"
                width: 13
                height: 13
                name: "pawprint.fill"
                color: filled ? gauge.meter.colour : theme.colors.inkSecondary
                opacity: filled ? 1 : 0.35
            }
        }
    }
    Text {
        objectName: "chaosStage"
        anchors.verticalCenter: parent.verticalCenter
        text: gauge.meter.stage
        textFormat: Text.PlainText
        color: theme.colors.inkSecondary
        font: theme.font(13, "regular")
        Accessible.ignored: true
    }
}
