import QtQuick
import Kobble.Enums

// A choice among a few values: equal pill segments on a rounded track, a coloured thumb behind
// the chosen one that slides when the choice changes. Its natural width fits the longest label;
// a label given less room shrinks a little, then is cut with an ellipsis rather than drawn past
// its segment. Tab stops on the chosen segment only; the arrow keys then choose the neighbouring
// one and take the focus there, as a desktop's tab bar does.
Rectangle {
    id: segments

    // Each option: {value, label, bg, fg}; bg and fg colour the thumb and label when chosen.
    property var options: []
    property var selection
    property bool compact: false
    // What a screen reader calls each segment: a button, or a tab where the segments switch pages.
    property int segmentRole: Role.Button
    property bool reduceMotion: theme.reduceMotion
    signal chosen(var value)

    readonly property int labelPadding: 14

    readonly property int chosenIndex: options.findIndex(o => o.value === selection)
    readonly property real segmentWidth: options.length > 0 ? (width - 8 - 4 * (options.length - 1)) / options.length : 0
    // Where the chosen segment starts from the leading edge; the row of segments mirrors right
    // to left, and the thumb with it.
    readonly property real chosenOffset: 4 + Math.max(chosenIndex, 0) * (segmentWidth + 4)

    readonly property font labelFont: theme.font(compact ? 13 : 15, "semibold")
    readonly property real widestLabel: Math.max(0, ...options.map(o => metrics.advanceWidth(o.label)))

    implicitWidth: 8 + options.length * (Math.ceil(widestLabel) + 2 * labelPadding) + 4 * Math.max(options.length - 1, 0)
    implicitHeight: (compact ? 30 : 36) + 8
    radius: 16
    color: theme.colors.segmentTrack

    FontMetrics { id: metrics; font: segments.labelFont }

    // Chooses the option `step` places along the reading order from the one at `from` (+1 the
    // next, -1 the one before; the ends hold) and takes the focus to its segment.
    function chooseBeside(from, step) {
        const next = Math.min(options.length - 1, Math.max(0, from + step))
        if (next === from) return
        const segment = segmentRow.itemAt(next)
        if (segment) segment.forceActiveFocus(Enums.TabFocusReason)
        chosen(options[next].value)
    }

    Rectangle {
        objectName: "thumb"
        visible: segments.chosenIndex >= 0
        x: LayoutMirroring.enabled ? segments.width - segments.chosenOffset - width : segments.chosenOffset
        y: 4
        width: segments.segmentWidth
        height: parent.height - 8
        radius: 12
        color: segments.chosenIndex >= 0 ? segments.options[segments.chosenIndex].bg : "transparent"
        Behavior on x { enabled: !segments.reduceMotion; SpringAnimation { spring: 4; damping: 0.4 } }
    }
    Row {
        x: 4
        y: 4
        spacing: 4
        Repeater {
            id: segmentRow
            model: segments.options
            Item {
                required property var modelData
                required property int index
                objectName: "segment-" + index
                width: segments.segmentWidth
                height: segments.height - 8
                Text {
                    objectName: "label"
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width - 8)
                    text: parent.modelData.label
                    textFormat: Text.PlainText
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: segments.compact ? 10 : 11
                    elide: Text.ElideRight
                    color: parent.index === segments.chosenIndex ? parent.modelData.fg : theme.colors.inkSecondary
                    font: segments.labelFont
                }
                MouseArea {
                    anchors.fill: parent
                    // The caller owns the choice: it takes the value and hands it back as `selection`.
                    onClicked: segments.chosen(parent.modelData.value)
                }
                // Kept while it has the focus: a choice made elsewhere takes the stop away once the
                // focus goes on.
                activeFocusOnTab: index === Math.max(segments.chosenIndex, 0) || activeFocus
                Keys.onPressed: (event) => {
                    const forward = LayoutMirroring.enabled ? Enums.Key_Left : Enums.Key_Right
                    const backward = LayoutMirroring.enabled ? Enums.Key_Right : Enums.Key_Left
                    if (event.key === forward || event.key === Enums.Key_Down) segments.chooseBeside(index, 1)
                    else if (event.key === backward || event.key === Enums.Key_Up) segments.chooseBeside(index, -1)
                    else if (event.key === Enums.Key_Space) segments.chosen(modelData.value)
                    else return
                    event.accepted = true
                }
                FocusRing { radius: 12 }
                Accessible.role: segments.segmentRole
                Accessible.name: modelData.label
                Accessible.selected: index === segments.chosenIndex
                Accessible.focusable: true
                Accessible.onPressAction: segments.chosen(modelData.value)
            }
        }
    }
}
