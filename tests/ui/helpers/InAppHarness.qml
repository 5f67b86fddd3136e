import QtQuick
import "qrc:/kobble/qml/helpers"

// A helper's options as a tracker app embeds them.
Rectangle {
    width: 440
    height: content.implicitHeight + 32
    color: theme.colors.surface
    HelperOptionsContent {
        id: content
        x: 16
        y: 16
        width: parent.width - 32
        helper: "batt"
        inApp: true
    }
}
