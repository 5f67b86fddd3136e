import QtQuick
import Kobble.Enums

// A pet's trust of 0 to 10 as ten steps: the filled ones red below 4, the primary colour below 7,
// green from 7. Read out as one element.
Row {
    id: meter

    property real trust: 0
    property bool compact: false
    readonly property var steps: theme.trust(trust)

    spacing: compact ? 3 : 4
    Accessible.role: Role.Indicator
    Accessible.name: panel.text("Trust {count} out of 10", {count: steps.filled})

    Repeater {
        model: 10
        Rectangle {
            required property int index
            objectName: "step-" + index
            width: (meter.width - 9 * meter.spacing) / 10
            height: meter.compact ? 6 : 8
            radius: height / 2
            color: index < meter.steps.filled ? meter.steps.color : theme.colors.track
            Accessible.ignored: true
        }
    }
}
