import QtQuick

// A box shown over everything else in its window, at its `x` and `y` in the item it is declared
// in, kept `margins` inside the window (none when negative), until it is chosen from or a press
// lands outside it, which goes on to what lies under it: what the menus open in. Its `background`
// fills it and its `contentItem` stands inside the padding.
//
// Ours rather than the templates' popup: that module's plugin and types cost every window that
// opens a menu some megabytes.
Item {
    id: floating

    property Item background
    property Item contentItem
    property real padding: 0
    property real topPadding: padding
    property real bottomPadding: padding
    property real leftPadding: padding
    property real rightPadding: padding
    property real margins: -1
    readonly property alias opened: floating.visible

    implicitWidth: (contentItem ? contentItem.implicitWidth : 0) + leftPadding + rightPadding
    implicitHeight: (contentItem ? contentItem.implicitHeight : 0) + topPadding + bottomPadding
    visible: false

    function open() {
        const window = floating.Window.window
        if (!window || visible) return
        shield.parent = host(window)
        visible = true
        place()
    }
    function close() {
        visible = false
    }
    // The window's content, or the modal sheet it is declared in (an item of the sheet that lays
    // out nothing says `floatingLayer`): a modal sheet shades and shuts off the pointer and the
    // wheel from all that is not its own, so a menu in it must be its own too.
    function host(window) {
        for (let item = floating.parent; item; item = item.parent) {
            if (item.floatingLayer === true) return item
        }
        return window.contentItem
    }
    // Where it is declared, in the window, moved inside the margins.
    function place() {
        const room = shield.parent
        if (!room || !visible) return
        // The shield covers the window wherever its layer stands.
        const origin = room.mapToItem(null, 0, 0)
        shield.x = -origin.x
        shield.y = -origin.y
        const at = floating.mapToItem(shield, 0, 0)
        const fit = (start, size, whole) => floating.margins < 0 ? start
            : Math.max(floating.margins, Math.min(start, whole - size - floating.margins))
        box.height = floating.margins < 0 ? floating.height : Math.min(floating.height, shield.height - 2 * floating.margins)
        box.x = fit(at.x, floating.width, shield.width)
        box.y = fit(at.y, box.height, shield.height)
    }
    onWidthChanged: place()
    onHeightChanged: place()
    onXChanged: place()
    onYChanged: place()

    onBackgroundChanged: if (background) {
        background.parent = box
        background.z = -1
        background.width = Qt.binding(() => box.width)
        background.height = Qt.binding(() => box.height)
    }
    onContentItemChanged: if (contentItem) {
        contentItem.parent = box
        contentItem.x = Qt.binding(() => floating.leftPadding)
        contentItem.y = Qt.binding(() => floating.topPadding)
        contentItem.width = Qt.binding(() => box.width - floating.leftPadding - floating.rightPadding)
        contentItem.height = Qt.binding(() => box.height - floating.topPadding - floating.bottomPadding)
    }

    // Over the whole window while open: a press outside closes it and carries on below.
    MouseArea {
        id: shield
        visible: floating.visible
        z: 1000000
        width: floating.Window.width
        height: floating.Window.height
        onPressed: (mouse) => {
            floating.close()
            mouse.accepted = false
        }
        onWidthChanged: floating.place()
        onHeightChanged: floating.place()

        Item {
            id: box
            width: floating.width
            // A press on the box itself stays with it.
            MouseArea { anchors.fill: parent }
        }
    }
}
