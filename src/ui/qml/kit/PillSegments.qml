import QtQuick

// A choice among a few values: equal pill segments on a rounded track, a coloured thumb behind
// the chosen one that slides when the choice changes. Its natural width fits the longest label;
// a label given less room shrinks a little, then is cut with an ellipsis rather than drawn past
// its segment.
Rectangle {
    id: segments

    // Each option: {value, label, bg, fg}; bg and fg colour the thumb and label when chosen.
    property var options: []
    property var selection
    property bool compact: false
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
                Accessible.role: Accessible.Button
                Accessible.name: modelData.label
                Accessible.selected: index === segments.chosenIndex
            }
        }
    }
}
