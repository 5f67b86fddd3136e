import QtQuick
import "../kit"

// Its content as it is while it fits the height offered; a taller content scrolls, its last
// line clearing the bottom edge by 8 points, with the sign that it does. Only the height decides.
Flickable {
    id: wrapper

    default property alias content: column.data
    readonly property bool scrolls: column.implicitHeight > height

    contentWidth: width
    contentHeight: column.implicitHeight + (scrolls ? 8 : 0)
    interactive: scrolls
    boundsBehavior: Flickable.StopAtBounds
    clip: scrolls

    Column {
        id: column
        width: wrapper.width
    }
    ScrollIndicator { flickable: wrapper }
}
