import QtQuick
import "../../panel"

// The share of a match played as a bar, with a tick at half time and a mark for each goal and
// card at its minute. Hidden from screen readers.
Item {
    id: timeline

    property real fraction: 0
    property bool large: false
    // Each: {key, type, at}, `at` the minute's share of 90.
    property var marks: []

    readonly property real track: large ? 8 : 6
    // Left to right in time, whichever way the page reads.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    width: parent ? parent.width : 200
    height: track + 14
    Accessible.ignored: true

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: timeline.track
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.14)
    }
    Rectangle {
        objectName: "progress"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(timeline.track, timeline.fraction * timeline.width)
        height: timeline.track
        radius: height / 2
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#5BD68B" }
            GradientStop { position: 1; color: "#B9E6CB" }
        }
    }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        x: timeline.width / 2
        width: 1.5
        height: timeline.track + 4
        color: Qt.rgba(1, 1, 1, 0.35)
    }
    Repeater {
        model: timeline.marks
        delegate: Item {
            id: mark
            required property var modelData
            objectName: "mark:" + modelData.key
            x: Math.max(0, Math.min(modelData.at * timeline.width - 6, timeline.width - 12))
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 13
            Icon {
                visible: mark.modelData.type === "goal"
                anchors.centerIn: parent
                width: timeline.large ? 13 : 11
                height: width
                name: "soccerball"
                weight: "bold"
                color: "white"
            }
            Rectangle {
                visible: mark.modelData.type !== "goal"
                anchors.centerIn: parent
                width: 5
                height: 8
                radius: 1.5
                color: mark.modelData.type === "yellow" ? "#F6C445" : "#E5484D"
            }
        }
    }
}
