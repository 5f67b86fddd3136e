import QtQuick
import Kobble.Enums

// Chips still loading: capsules of changing widths that wrap, 6 apart, each breathing on its own.
Flow {
    id: chips

    property int count: 6
    property var widths: [92, 118, 76, 104, 132, 84, 110, 96, 124, 88]

    spacing: 6
    Accessible.role: Role.StaticText
    Accessible.name: panel.text("Loading")

    Repeater {
        model: Math.max(0, chips.count)
        SkeletonBar {
            required property int index
            objectName: "chip-" + index
            width: chips.widths[index % chips.widths.length]
            height: 36
            radius: 18
            Accessible.ignored: true
        }
    }
}
