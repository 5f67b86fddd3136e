import QtQuick
import "../panel"

// What every pin of the map shares: at least 44 by 44 points that all take the click, however
// small the drawing, centred on the point the map stands it at; its name for screen readers and
// its tooltip, and whether it is the selection.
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
        id: face
        anchors.centerIn: parent
        width: childrenRect.width
        height: childrenRect.height
    }
    MouseArea {
        id: press
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.activated()
    }
    ToolTipText { text: button.help; shown: button.help !== "" && press.containsMouse }

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.selectable: true
    Accessible.selected: selected
    Accessible.onPressAction: activated()
}
