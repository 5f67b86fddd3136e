import QtQuick
import ".."

// A small menu of the panel: rows of text, some of them section headings, the current one
// ticked. Choosing a row closes it and says which.
Floating {
    id: menu

    // Each entry: {label, key, header (a heading, not chosen), enabled, checked}.
    property var entries: []
    signal chosen(string key)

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
            required property var modelData
            readonly property bool usable: !modelData.header && modelData.enabled !== false
            objectName: "menu-" + (modelData.key || "")
            width: ListView.view.width
            height: modelData.header ? 24 : 28
            radius: 6
            color: hover.containsMouse && usable ? theme.colors.segmentTrack : "transparent"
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
                onClicked: {
                    menu.close()
                    menu.chosen(parent.modelData.key)
                }
            }
            Accessible.role: modelData.header ? Accessible.Heading : Accessible.MenuItem
            Accessible.name: modelData.label
        }
    }
}
