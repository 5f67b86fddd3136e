import QtQuick
import "qrc:/kobble/qml"
import "qrc:/kobble/qml/kit"

// The views' own button, floating box and slider, with what lies under them counting presses.
Rectangle {
    width: 400
    height: 300
    color: theme.colors.surface

    property int firstClicks: 0
    property int secondClicks: 0
    property int belowPresses: 0
    property int rowClicks: 0
    property real ownerLevel: 0.5
    property var movedTo: []

    MouseArea {
        objectName: "below"
        anchors.fill: parent
        onPressed: belowPresses += 1
    }
    Row {
        x: 12
        y: 12
        spacing: 12
        PillButton {
            id: first
            objectName: "first"
            look: theme.pill("primary", true)
            reduceMotion: true
            text: "First"
            onClicked: firstClicks += 1
        }
        PillButton {
            objectName: "second"
            look: theme.pill("secondary", true)
            reduceMotion: true
            text: "Second"
            onClicked: secondClicks += 1
        }
    }
    Item {
        objectName: "anchor"
        x: 330
        y: 60
        width: 10
        height: 10
        Floating {
            objectName: "box"
            width: 120
            height: 80
            margins: 6
            padding: 6
            background: Rectangle { color: theme.colors.menuFill }
            contentItem: Rectangle {
                objectName: "row"
                color: theme.colors.segmentTrack
                MouseArea { anchors.fill: parent; onClicked: rowClicks += 1 }
            }
        }
    }
    LevelSlider {
        objectName: "slider"
        x: 12
        y: 200
        width: 218
        value: ownerLevel
        onMoved: (level) => movedTo = movedTo.concat([level])
    }
}
