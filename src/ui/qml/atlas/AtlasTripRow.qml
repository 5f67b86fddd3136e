import QtQuick
import "../kit"

// One pet of the household on vacation at the place: its name, when it left and is due back,
// and a button that calls it home early.
Rectangle {
    id: row

    required property var modelData

    objectName: "tripRow-" + modelData.name
    height: column.implicitHeight + 20
    radius: 12
    color: theme.colors.softFill
    Accessible.name: modelData.spoken

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Text { width: parent.width; horizontalAlignment: Text.AlignLeft; text: row.modelData.name; textFormat: Text.PlainText; elide: Text.ElideRight; color: theme.colors.ink; font: theme.font(14, "semibold") }
        Text { width: parent.width; horizontalAlignment: Text.AlignLeft; text: row.modelData.line; textFormat: Text.PlainText; elide: Text.ElideRight; color: theme.colors.inkSecondary; font: theme.font(12, "regular") }
        OutcomeButton {
            objectName: "callBack-" + row.modelData.name
            anchors.left: parent.left
            runner: atlas.recall
            idle: atlas.text("Call back")
            symbol: "house"
            working: atlas.text("Sending…")
            done: atlas.text("back home|Home")
            failed: atlas.text("Try again")
            unsure: atlas.text("Not sure")
            kind: "outlined"
            onRun: atlas.callBack(row.modelData.id)
        }
    }
}
