import QtQuick
import "qrc:/kobble/qml/atlas"

// The atlas's card of one pin, as the atlas page holds it beneath the pin's row.
Rectangle {
    width: 380
    height: 360
    color: theme.colors.surface
    LayoutMirroring.enabled: theme.rightToLeft
    LayoutMirroring.childrenInherit: true

    property string pin: ""
    property int closings: 0

    QtObject {
        id: choice
        property string pet: ""
        property int hours: 2
    }
    AtlasCard {
        x: 12
        y: 12
        width: 356
        pin: parent.pin
        choice: choice
        onClosed: parent.closings += 1
    }
}
