import QtQuick
import Kobble.Enums
import ".."
import "../kit"

// The pets away on a trip, each with where it is, since when and a way to call it home; one
// outcome line says how the last call went. The rows share one runner: while a call runs every
// button waits, and only the called pet's says so.
Column {
    id: awayNow

    readonly property var rows: { zida.revision; return zida.away() }
    readonly property var runner: zida.calling

    objectName: "awayNow"
    spacing: 8
    visible: rows.length > 0 || runner.outcome !== null && runner.outcome !== undefined

    Repeater {
        model: awayNow.rows
        Rectangle {
            id: row
            required property var modelData
            objectName: "away-" + modelData.name
            width: awayNow.width
            height: Math.max(face.height, texts.implicitHeight, call.implicitHeight) + 24
            radius: 16
            color: theme.colors.softFill
            Accessible.role: Role.Button
            Accessible.name: modelData.spoken
            Accessible.onPressAction: zida.callBack(modelData.id)

            Avatar { id: face; anchors.left: parent.left; anchors.leftMargin: 12; anchors.verticalCenter: parent.verticalCenter; pet: row.modelData.id; revision: zida.revision; size: 44 }
            Column {
                id: texts
                anchors.left: face.right
                anchors.leftMargin: 12
                anchors.right: call.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Text { objectName: "awayCaption"; width: parent.width; horizontalAlignment: Text.AlignLeft; text: panel.text("AWAY"); textFormat: Text.PlainText; elide: Text.ElideRight; color: theme.colors.warmInk; font: theme.font(11, "semibold", 0.8) }
                Text { objectName: "awayWhere"; width: parent.width; horizontalAlignment: Text.AlignLeft; text: row.modelData.isAt; textFormat: Text.PlainText; wrapMode: Text.Wrap; color: theme.colors.ink; font: theme.font(13, "semibold") }
                Text { objectName: "awayWhen"; width: parent.width; horizontalAlignment: Text.AlignLeft; text: row.modelData.when; textFormat: Text.PlainText; elide: Text.ElideRight; color: theme.colors.inkSecondary; font: theme.font(12, "regular") }
            }
            OutcomeButton {
                id: call
                objectName: "callBack"
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                runner: awayNow.runner
                source: row.modelData.id
                idle: panel.text("Call back")
                symbol: "arrow.uturn.backward"
                working: panel.text("Calling…")
                done: panel.text("Called back")
                failed: panel.text("Not called back")
                unsure: panel.text("Not sure")
                kind: "outlined"
                onRun: zida.callBack(row.modelData.id)
            }
        }
    }
    OutcomeLine {
        objectName: "callBackOutcome"
        width: parent.width
        outcome: awayNow.runner.outcome === undefined ? null : awayNow.runner.outcome
        onRetry: awayNow.runner.retry()
        onClosed: awayNow.runner.close()
    }
}
