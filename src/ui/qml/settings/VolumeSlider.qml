import QtQuick
import QtQuick.Templates as T

// The pets' volume; every position is stored as it moves.
Row {
    id: group

    property alias value: slider.value
    signal moved(real value)
    signal released()

    T.Slider {
        id: slider
        objectName: "volumeSlider"
        width: 180
        height: 24
        from: 0
        to: 1
        Accessible.name: settingsModel.text("Pet volume")
        Accessible.description: Math.round(value * 100) + " %"
        onMoved: group.moved(value)
        onPressedChanged: if (!pressed) group.released()
        background: Rectangle {
            x: slider.leftPadding
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: slider.availableWidth
            height: 4
            radius: 2
            color: theme.colors.track
            Rectangle { width: slider.visualPosition * parent.width; height: parent.height; radius: 2; color: theme.colors.primary }
        }
        handle: Rectangle {
            x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: 18
            height: 18
            radius: 9
            color: "white"
            border.color: theme.colors.line
        }
    }
}
