import QtQuick
import Kobble.Enums
import "../panel"

// What every pin of the map shares: at least 44 by 44 points that all take the click, however
// small the drawing, centred on the point the map stands it at; its name for screen readers and
// its tooltip, and whether it is the selection. Its drawing is kept as a picture and copied from
// it, rather than drawn anew for every frame of the map's life beneath it.
Item {
    id: button

    property string label
    property string help
    property bool selected: false
    default property alias drawing: face.data
    signal activated()

    width: Math.max(44, face.childrenRect.width)
    height: Math.max(44, face.childrenRect.height)

    Item {
        // In whole points, so the picture falls on the screen's pixels one for one, and reaching
        // past the button to the right for the avatars of pets holidaying at a place.
        width: Math.ceil(button.width) + 24
        height: Math.ceil(button.height)
        layer.enabled: true

        Item {
            id: face
            // Centred on the button, on whole points as anchors centre.
            x: Math.round((button.width - width) / 2)
            y: Math.round((button.height - height) / 2)
            width: childrenRect.width
            height: childrenRect.height
        }
    }
    MouseArea {
        id: press
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Enums.PointingHandCursor
        onClicked: button.activated()
    }
    ToolTipText { text: button.help; shown: button.help !== "" && press.containsMouse }

    Accessible.role: Role.Button
    Accessible.name: label
    Accessible.selectable: true
    Accessible.selected: selected
    Accessible.onPressAction: activated()
}
