import QtQuick
import ".."

// A pop-up choice: a pill naming the chosen option that opens the list of all of them. Each
// option is {value, label}; the owner takes the value chosen and hands it back as `selection`.
Item {
    id: menu

    property var options: []
    property var selection
    // The tallest the open list grows before its rows scroll; 0: as tall as its rows.
    property real listHeight: 0
    readonly property real rowHeight: 30

    // Below the pill; a list that scrolls opens above it, or as high as it must, where the window
    // has no room for it below.
    function openingY() {
        const below = button.height + 4
        if (menu.listHeight <= 0 || !menu.Window.window) return below
        const tall = Math.min(menu.options.length * menu.rowHeight, menu.listHeight) + 2 * popup.padding
        const top = menu.mapToItem(null, 0, 0).y
        if (top + below + tall <= menu.Window.height - 8) return below
        return Math.max(8 - top, -(tall + 4))
    }
    signal chosen(var value)

    readonly property var current: options.find(o => o.value === selection)

    width: 190
    height: button.implicitHeight
    Accessible.role: Accessible.ComboBox
    Accessible.description: current ? current.label : ""

    PillButton {
        id: button
        objectName: "menuButton"
        width: parent.width
        look: theme.pill("outlined", true)
        reduceMotion: theme.reduceMotion
        text: menu.current ? menu.current.label : ""
        onClicked: {
            popup.y = menu.openingY()
            popup.open()
        }
    }
    Floating {
        id: popup
        width: menu.width
        implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
        padding: 6
        background: Rectangle { radius: 12; color: theme.colors.menuFill; border.color: theme.colors.menuBorder }
        contentItem: Flickable {
            implicitWidth: rows.width
            implicitHeight: menu.listHeight > 0 ? Math.min(rows.height, menu.listHeight) : rows.height
            contentHeight: rows.height
            interactive: menu.listHeight > 0 && contentHeight > height
            clip: interactive
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: rows
                Repeater {
                    model: menu.options
                    Rectangle {
                        required property var modelData
                        objectName: "menuItem-" + modelData.value
                        width: popup.width - 12
                        height: menu.rowHeight
                        radius: 8
                        color: area.containsMouse ? theme.colors.selectedFill : "transparent"
                        Text {
                            x: 8
                            anchors.verticalCenter: parent.verticalCenter
                            text: parent.modelData.label
                            textFormat: Text.PlainText
                            font: theme.font(13, parent.modelData.value === menu.selection ? "semibold" : "regular")
                            color: theme.colors.ink
                        }
                        MouseArea {
                            id: area
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: {
                                popup.close()
                                menu.chosen(parent.modelData.value)
                            }
                        }
                    }
                }
            }
        }
    }
}
