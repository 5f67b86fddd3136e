import QtQuick
import ".."

// A small menu of the panel: rows of text, some of them section headings or dividers, the current
// one ticked. Choosing a row closes it and says which. A menu opened under the pointer lights no
// row until the pointer moves: what it happens to open on is not offered as the choice.
Floating {
    id: menu

    // Each entry: {label, key, header (a heading, not chosen), separator (a divider line), enabled,
    // checked}.
    property var entries: []
    signal chosen(string key)

    // Where it was opened (where a menu opened by a click has the pointer), and whether the
    // pointer has been over it anywhere else since.
    property point openedAt
    property bool pointerMoved: false
    function pointerAt(at) {
        if (at.x !== openedAt.x || at.y !== openedAt.y) pointerMoved = true
    }
    onOpenedChanged: if (opened) {
        openedAt = mapToItem(null, 0, 0)
        pointerMoved = false
    }

    padding: 6
    width: 240
    height: Math.min(list.contentHeight + 12, 360)
    // Kept inside its window, which cuts off whatever stands beyond its edges.
    margins: 6

    background: Rectangle {
        radius: 10
        color: theme.colors.menuFill
        border.width: 1
        border.color: theme.colors.line
    }
    contentItem: ListView {
        id: list
        clip: true
        model: menu.entries
        boundsBehavior: Flickable.StopAtBounds
        delegate: Rectangle {
            id: row
            required property var modelData
            readonly property bool usable: !modelData.header && !modelData.separator && modelData.enabled !== false
            readonly property bool lit: hover.containsMouse && usable && menu.pointerMoved
            objectName: modelData.separator ? "menu-separator" : "menu-" + (modelData.key || "")
            width: ListView.view.width
            height: modelData.separator ? 9 : modelData.header ? 24 : 28
            radius: 6
            color: lit ? theme.colors.segmentTrack : "transparent"
            Rectangle {
                visible: row.modelData.separator === true
                anchors.verticalCenter: parent.verticalCenter
                x: 8
                width: parent.width - 16
                height: 1
                color: theme.colors.line
            }
            Icon {
                visible: modelData.checked === true
                anchors.verticalCenter: parent.verticalCenter
                x: 8
                width: 12
                height: 12
                name: "checkmark"
                weight: "bold"
            }
            Text {
                visible: row.modelData.separator !== true
                anchors.verticalCenter: parent.verticalCenter
                // Every row leaves room for the tick, so the labels stand in one column.
                x: modelData.header ? 8 : 26
                width: parent.width - x - 8
                text: modelData.label
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                color: modelData.header || !parent.usable ? theme.colors.inkSecondary : theme.colors.ink
                font: modelData.header ? theme.font(11, "bold", 0.6) : theme.font(13, "medium")
            }
            MouseArea {
                id: hover
                anchors.fill: parent
                hoverEnabled: true
                enabled: parent.usable
                onEntered: menu.pointerAt(mapToItem(null, mouseX, mouseY))
                onPositionChanged: (mouse) => menu.pointerAt(mapToItem(null, mouse.x, mouse.y))
                onClicked: {
                    menu.close()
                    menu.chosen(parent.modelData.key)
                }
            }
            Accessible.role: modelData.separator ? Accessible.Separator
                           : modelData.header ? Accessible.Heading : Accessible.MenuItem
            Accessible.name: modelData.label || ""
        }
    }
}
