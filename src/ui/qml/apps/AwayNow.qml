import QtQuick
import ".."
import "../kit"

// The pets away on a trip, each with a way to call it home, and how the last call went.
Column {
    id: awayNow

    readonly property var rows: { zida.revision; return zida.away() }
    readonly property var outcome: { zida.revision; return zida.callBackOutcome() }

    objectName: "awayNow"
    spacing: 8
    visible: rows.length > 0 || outcome !== null && outcome !== undefined

    Repeater {
        model: awayNow.rows
        Rectangle {
            required property var modelData
            objectName: "away-" + modelData.name
            width: awayNow.width
            height: 56
            radius: 14
            color: theme.colors.softFill
            Avatar { id: face; anchors.left: parent.left; anchors.leftMargin: 10; anchors.verticalCenter: parent.verticalCenter; pet: modelData.id; revision: zida.revision; size: 36 }
            Column {
                anchors.left: face.right
                anchors.leftMargin: 10
                anchors.right: call.left
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Text { width: parent.width; horizontalAlignment: Text.AlignLeft; text: modelData.name; textFormat: Text.PlainText; elide: Text.ElideRight; color: theme.colors.ink; font: theme.font(14, "semibold") }
                Text { width: parent.width; horizontalAlignment: Text.AlignLeft; text: modelData.line; textFormat: Text.PlainText; elide: Text.ElideRight; color: theme.colors.inkSecondary; font: theme.font(12, "regular") }
            }
            PillButton {
                id: call
                objectName: "callBack"
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                reduceMotion: theme.reduceMotion
                look: theme.pill("outlined", true)
                enabled: !(awayNow.outcome && awayNow.outcome.kind === "working")
                text: awayNow.outcome && awayNow.outcome.kind === "working" ? panel.text("Calling…") : panel.text("Call back")
                onClicked: zida.callBack(modelData.id)
            }
        }
    }
    OutcomeLine {
        width: parent.width
        outcome: awayNow.outcome === undefined ? null : awayNow.outcome
        onClosed: zida.closeOutcome()
    }
}
