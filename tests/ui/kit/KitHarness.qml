import QtQuick
import "qrc:/kobble/qml/kit"

// The view kit's controls side by side, as a page would hold them.
Rectangle {
    width: 400
    height: 300
    color: theme.colors.surface

    property var outcome: null
    property var picked: "normal"

    Column {
        x: 12
        y: 12
        width: 376
        spacing: 12
        PetToggle { objectName: "toggle"; width: parent.width; text: "Sounds"; reduceMotion: true }
        PillSegments {
            objectName: "segments"
            width: parent.width
            selection: picked
            reduceMotion: true
            options: [{value: "calm", label: "Calm", bg: "#DFF5E6", fg: "#1B5E34"},
                      {value: "normal", label: "Normal", bg: "#FFF4EC", fg: "#8A300A"},
                      {value: "wild", label: "Wild", bg: "#FFE1E1", fg: "#B3262B"}]
            onChosen: (value) => picked = value
        }
        OutcomeLine {
            objectName: "line"
            width: parent.width
            outcome: parent.parent.outcome
            onClosed: parent.parent.outcome = null
        }
    }
}
