import QtQuick

// Keeps what the keyboard reached inside `flickable` in sight, with `margin` around it: Tab may
// walk into rows below the fold. Only Tab stops count, and not one a press just focused: focus that
// falls back to a row's scope when a card changes under the pointer must not scroll the page.
Connections {
    required property Flickable flickable
    property real margin: 0

    target: flickable.Window.window
    function onActiveFocusItemChanged() {
        const item = target ? target.activeFocusItem : null
        let inside = false
        for (let up = item; up && !inside; up = up.parent) inside = up === flickable.contentItem
        if (!inside || !item.activeFocusOnTab || item.focusByPress === true) return
        const top = item.mapToItem(flickable.contentItem, 0, 0).y - margin
        const bottom = top + item.height + 2 * margin
        if (top < flickable.contentY) flickable.contentY = Math.max(0, top)
        else if (bottom > flickable.contentY + flickable.height)
            flickable.contentY = Math.min(flickable.contentHeight - flickable.height, bottom - flickable.height)
    }
}
