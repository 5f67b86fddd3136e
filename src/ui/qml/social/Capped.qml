import QtQuick
import ".."

// A list that shows its first `limit` rows and a "Show more" button that adds `step` rows at a
// time. How many it shows is remembered while the list changes, so a list that shrinks and
// grows again does not fold back on its own. Rows are built from `row` with `modelData`.
Column {
    id: capped

    property var items: []
    property int limit: 8
    property int step: 20
    property Component row
    // Rows shown now; -1 until the first press, when `limit` applies.
    property int shown: -1

    readonly property int count: items ? items.length : 0
    readonly property int showing: Math.min(count, shown < 0 ? limit : shown)

    spacing: 10

    Repeater {
        model: capped.items ? capped.items.slice(0, capped.showing) : []
        delegate: capped.row
    }
    PillButton {
        objectName: "showMore"
        visible: capped.showing < capped.count
        look: theme.pill("quiet", true)
        reduceMotion: theme.reduceMotion
        text: panel.text("Show more ({count})", {count: capped.count - capped.showing})
        onClicked: capped.shown = (capped.shown < 0 ? capped.limit : capped.shown) + capped.step
    }
}
