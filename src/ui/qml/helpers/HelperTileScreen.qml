import QtQuick
import ".."
import "../kit"
import "../panel"
import "../settings"

// One tile's page of the helpers app: its summary, each of its helpers as a row, and one button
// that puts this tile's changed helpers, and no others, back to their defaults. The header above
// (title, count, the way back) is the app page's.
Column {
    id: screen

    required property string tile
    property var outcome: null
    readonly property var page: { helpersApp.revision; helperSettings.revision; return helpersApp.tileScreen(screen.tile) }

    objectName: "tileScreen"
    width: parent ? parent.width : 0
    spacing: 14

    ActionOutcomeBanner {
        objectName: "tileBanner"
        width: screen.width
        visible: screen.outcome !== null
        outcome: screen.outcome
        onDismissed: screen.outcome = null
    }
    Text {
        objectName: "tileSummary"
        width: screen.width
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        text: screen.page.summary || ""
        textFormat: Text.PlainText
        font: theme.font(13, "regular")
        color: theme.colors.inkSecondary
    }
    Rectangle {
        objectName: "tileRows"
        width: screen.width
        height: Math.max(rows.implicitHeight, 16)
        radius: 16
        color: theme.colors.surface
        border.width: 2
        border.color: theme.colors.line
        Column {
            id: rows
            width: parent.width
            Repeater {
                model: screen.page.helpers || []
                delegate: Column {
                    required property string modelData
                    required property int index
                    width: rows.width
                    Divider { visible: index > 0 }
                    HelperRow { objectName: "row:" + modelData; helper: modelData }
                }
            }
        }
    }
    Item {
        width: screen.width
        height: Math.max(hint.implicitHeight, reset.height)
        Text {
            id: hint
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - reset.width - 8
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            text: panel.text("Click a row for its options: timing, which pet, how loud. A dot means changed from the default.")
            textFormat: Text.PlainText
            font: theme.font(12, "regular")
            color: theme.colors.inkSecondary
        }
        PillButton {
            id: reset
            objectName: "resetTile"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            look: theme.pill("secondary", true)
            reduceMotion: theme.reduceMotion
            enabled: screen.page.changed > 0
            text: screen.page.changed > 0 ? panel.text("Reset {n, plural, one {# change} other {# changes}}", {n: screen.page.changed}) : panel.text("Using defaults")
            onClicked: {
                const done = helpersApp.resetTile(screen.tile)
                if (!done) return
                screen.outcome = done
                panel.announce(done.title + ". " + done.detail, 50)
            }
        }
    }
}
