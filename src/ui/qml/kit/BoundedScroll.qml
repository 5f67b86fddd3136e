import QtQuick

// A scroll area as tall as its content up to `maxHeight`; a taller content scrolls, with the sign
// that it does.
Flickable {
    id: scroll

    property real maxHeight: 300
    default property alias content: column.data

    height: Math.min(maxHeight, column.implicitHeight)
    contentHeight: column.implicitHeight
    contentWidth: width
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Column {
        id: column
        width: scroll.width
    }
    FollowFocus { flickable: scroll; margin: 4 }
    ScrollIndicator { flickable: scroll }
}
