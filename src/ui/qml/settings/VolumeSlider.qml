import QtQuick
import "../kit"

// The pets' volume; every position is stored as it moves.
Row {
    id: group

    property alias value: slider.value
    signal moved(real value)
    signal released()

    LevelSlider {
        id: slider
        objectName: "volumeSlider"
        width: 180
        height: 24
        Accessible.name: settingsModel.text("Pet volume")
        Accessible.description: settingsModel.text("{percent} %", {percent: Math.round(level * 100)})
        onMoved: (level) => group.moved(level)
        onPressedChanged: if (!pressed) group.released()
    }
}
