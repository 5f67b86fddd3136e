import QtQuick
import Kobble.Enums
import ".."

// A pop-up choice: a pill naming the chosen option that opens the list of all of them. Each
// option is {value, label}; the owner takes the value chosen and hands it back as `selection`.
Item {
    id: menu

    property var options: []
    // What the choice is about, for a screen reader: the row's title.
    property string label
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
    // Whether the list is open: it closes on a pick, on Escape and on a press elsewhere.
    readonly property bool listOpen: popup.opened

    readonly property var current: options.find(o => o.value === selection)
    // The row the keyboard stands on while the list is open.
    property int highlighted: -1

    function openList() {
        highlighted = Math.max(0, options.findIndex(o => o.value === selection))
        popup.y = openingY()
        popup.open()
        list.show(highlighted)
    }
    function pick(index) {
        popup.close()
        if (index >= 0 && index < options.length) chosen(options[index].value)
    }
    function move(by) {
        highlighted = Math.max(0, Math.min(options.length - 1, highlighted + by))
        list.show(highlighted)
    }

    width: 190
    height: button.implicitHeight
    Accessible.role: Role.ComboBox
    Accessible.name: label
    Accessible.description: current ? current.label : ""

    // The keyboard stays on the pill: Down or Up opens the list, moves along it while open, Return
    // picks the row and Escape closes the list alone, not the sheet it may stand in.
    Keys.onShortcutOverride: (event) => event.accepted = popup.opened && event.key === Enums.Key_Escape
    Keys.onPressed: (event) => {
        const step = event.key === Enums.Key_Down ? 1 : event.key === Enums.Key_Up ? -1 : 0
        if (!popup.opened) {
            if (step === 0) return
            openList()
        } else if (step !== 0) {
            move(step)
        } else if (event.key === Enums.Key_Return || event.key === Enums.Key_Enter) {
            pick(highlighted)
        } else if (event.key === Enums.Key_Escape) {
            popup.close()
        } else {
            return
        }
        event.accepted = true
    }

    PillButton {
        id: button
        objectName: "menuButton"
        width: parent.width
        look: theme.pill("outlined", true)
        reduceMotion: theme.reduceMotion
        text: menu.current ? menu.current.label : ""
        // The keyboard's focus stands here: it speaks for the whole menu.
        Accessible.role: Role.ComboBox
        Accessible.name: menu.label !== "" ? menu.label : text
        Accessible.description: text
        onClicked: menu.openList()
    }
    Floating {
        id: popup
        width: menu.width
        implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
        padding: 6
        background: Rectangle {
            objectName: "menuList"
            radius: 12
            color: theme.colors.menuFill
            border.color: theme.colors.menuBorder
        }
        contentItem: Flickable {
            id: list
            // Scrolls the row `index` into view.
            function show(index) {
                const top = index * menu.rowHeight
                contentY = Math.max(0, Math.min(top, Math.max(contentY, top + menu.rowHeight - height)))
            }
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
                        required property int index
                        readonly property bool keyboardsRow: index === menu.highlighted
                        color: area.containsMouse || keyboardsRow ? theme.colors.selectedFill : "transparent"
                        // Ringed as a focused pill is: the tint alone hardly shows on the list's fill.
                        border.width: keyboardsRow ? 2 : 0
                        border.color: theme.colors.primary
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
                            onClicked: menu.pick(parent.index)
                        }
                    }
                }
            }
        }
    }
}
