import QtQuick
import Kobble.Enums
import "../../kit"

// Games by local day: a heading per day ("Today", "Tomorrow" or a date) over a card of rows, the
// days revealed one after the other.
Column {
    id: list

    // Each day: {key, label, games: [row]}.
    property var days: []
    property bool opens: false
    property string trailing: ""
    signal open(string id)
    signal skip(string id, bool skipped)
    signal follow(string id)

    width: parent ? parent.width : 300
    spacing: 14

    Repeater {
        model: list.days
        delegate: Item {
            id: day
            required property var modelData
            required property int index
            objectName: "day:" + index
            width: list.width
            height: dayColumn.implicitHeight

            Reveal {
                index: day.index
                width: day.width
                height: dayColumn.implicitHeight
                Column {
                    id: dayColumn
                    width: day.width
                    spacing: 6
                    Text {
                        objectName: "dayLabel"
                        x: LayoutMirroring.enabled ? 0 : 4
                        width: parent.width - 4
                        text: day.modelData.label
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignLeft
                        font: theme.font(13, "semibold")
                        color: theme.colors.inkSecondary
                        Accessible.role: Role.Heading
                    }
                    CardBox {
                        width: parent.width
                        fill: theme.colors.surface
                        stroke: theme.colors.line
                        padding: 4
                        Column {
                            width: parent.width
                            Repeater {
                                model: day.modelData.games
                                delegate: Column {
                                    id: entry
                                    required property var modelData
                                    required property int index
                                    width: parent ? parent.width : 0
                                    Rectangle {
                                        objectName: "divider"
                                        visible: entry.index > 0
                                        x: 12
                                        width: parent.width - 24
                                        height: visible ? 1 : 0
                                        color: theme.colors.line
                                    }
                                    GameRow {
                                        x: 12
                                        width: parent.width - 24
                                        game: entry.modelData
                                        opens: list.opens
                                        trailing: list.trailing
                                        onOpen: list.open(entry.modelData.id)
                                        onSkip: (skipped) => list.skip(entry.modelData.id, skipped)
                                        onFollow: list.follow(entry.modelData.id)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
