import QtQuick
import Kobble.Enums
import ".."

// A small menu of the panel: rows of text, some of them section headings or dividers, the current
// one ticked. Choosing a row closes it and says which. A menu opened under the pointer lights no
// row until the pointer moves: what it happens to open on is not offered as the choice. Opened, it
// takes the keyboard: Up and Down light the rows, Return or Space chooses, Escape closes it, and the
// focus goes back where it came from.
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
    // The row the keyboard stands on (the ticked one as it opens), lit from the first arrow on, and
    // what had the focus before the menu took it.
    property int current: -1
    property bool keyed: false
    property Item focusBefore: null
    function usableAt(index) {
        const entry = entries[index]
        return entry !== undefined && !entry.header && !entry.separator && entry.enabled !== false
    }
    // The next usable row `step` rows along from `from`; `from` itself when there is none.
    function usableFrom(from, step) {
        for (let at = from + step; at >= 0 && at < entries.length; at += step) if (usableAt(at)) return at
        return from
    }
    function choose(index) {
        if (!usableAt(index)) return
        close()
        chosen(entries[index].key)
    }
    onOpenedChanged: if (opened) {
        openedAt = mapToItem(null, 0, 0)
        pointerMoved = false
        keyed = false
        focusBefore = Window.activeFocusItem
        const ticked = entries.findIndex((e, i) => e.checked === true && usableAt(i))
        current = ticked >= 0 ? ticked : usableFrom(-1, 1)
        list.forceActiveFocus(Enums.PopupFocusReason)
    } else if (focusBefore) {
        focusBefore.forceActiveFocus(Enums.PopupFocusReason)
        focusBefore = null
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
        currentIndex: menu.current
        Keys.onPressed: (event) => {
            const step = event.key === Enums.Key_Down ? 1 : event.key === Enums.Key_Up ? -1 : 0
            if (step !== 0 && !menu.keyed) menu.keyed = true
            else if (step !== 0) menu.current = menu.usableFrom(menu.current, step)
            else if (event.key === Enums.Key_Return || event.key === Enums.Key_Enter || event.key === Enums.Key_Space) menu.choose(menu.current)
            else if (event.key === Enums.Key_Escape) menu.close()
            else return
            event.accepted = true
        }
        delegate: Rectangle {
            id: row
            required property var modelData
            readonly property bool usable: !modelData.header && !modelData.separator && modelData.enabled !== false
            required property int index
            readonly property bool lit: usable && (hover.containsMouse && menu.pointerMoved || index === menu.current && menu.keyed)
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
                onClicked: menu.choose(parent.index)
            }
            Accessible.role: modelData.separator ? Role.Separator
                           : modelData.header ? Role.Heading : Role.MenuItem
            Accessible.name: modelData.label || ""
            Accessible.selected: index === menu.current
            Accessible.checkable: usable
            Accessible.checked: modelData.checked === true
            Accessible.onPressAction: menu.choose(index)
        }
    }
}
