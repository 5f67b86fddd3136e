import QtQuick
import Kobble.Enums

// A line of text that opens a page: reached with Tab, opened by a click, Return or Space.
Text {
    id: link

    signal activated()

    activeFocusOnTab: true
    textFormat: Text.PlainText
    color: theme.colors.link
    Accessible.role: Role.Link
    Accessible.name: text
    Accessible.onPressAction: link.activated()
    Keys.onReturnPressed: link.activated()
    Keys.onEnterPressed: link.activated()
    Keys.onSpacePressed: link.activated()

    // Drawn under the text, so a font given whole keeps it.
    Rectangle {
        objectName: "linkUnderline"
        visible: hover.hovered || link.activeFocus
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.baseline
        anchors.topMargin: 2
        height: 1
        color: link.color
    }
    HoverHandler { id: hover; cursorShape: Enums.PointingHandCursor }
    TapHandler { onTapped: link.activated() }
}
