import QtQuick
import ".."

// A sheet over the planner window: a dimmed backdrop and a card of the editor's content.
Rectangle {
    id: sheet

    property real cardWidth: 440
    default property alias content: column.data
    readonly property var draft: { planner.revision; return planner.draft() }

    anchors.fill: parent
    color: "#66000000"

    MouseArea { anchors.fill: parent } // clicks stay off the window under the sheet

    Rectangle {
        objectName: "sheetCard"
        anchors.centerIn: parent
        width: sheet.cardWidth + 40
        height: column.implicitHeight + 40
        radius: 14
        color: theme.colors.surface
        border.width: 1
        border.color: theme.colors.line
        Column {
            id: column
            x: 20
            y: 20
            width: sheet.cardWidth
            spacing: 12
        }
    }
}
