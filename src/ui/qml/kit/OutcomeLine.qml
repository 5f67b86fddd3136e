import QtQuick
import Kobble.Enums
import ".."
import "../panel"

// The one-line notice of a finished action: a success, an unsure result or a failure, with "Try
// again" where that makes sense and a close button where the result waits for the user. Shows
// nothing while there is no result or the action is under way. The pastel fills stay in the
// dark appearance, so the texts keep dark ink there too.
Rectangle {
    id: line

    // {kind: "success" | "unsure" | "failure" | "working", title, detail, retryable}, or null.
    property var outcome: null
    signal retry()
    signal closed()

    readonly property string kind: outcome ? outcome.kind : ""
    readonly property bool finished: kind === "success" || kind === "unsure" || kind === "failure"
    readonly property color accent: kind === "success" ? "#1B7A44" : kind === "unsure" ? "#8A5A00" : "#B3262B"

    visible: finished
    implicitHeight: finished ? texts.implicitHeight + 20 : 0
    radius: 12
    color: kind === "success" ? "#DFF5E6" : kind === "unsure" ? "#FFF1B8" : "#FFE1E1"
    border.width: 1
    border.color: Qt.rgba(accent.r, accent.g, accent.b, 0.5)

    Accessible.role: Role.AlertMessage
    Accessible.name: outcome ? (outcome.detail ? outcome.title + ". " + outcome.detail : outcome.title) : ""

    Rectangle { // the mark: a tick, a question or a cross in the state's colour
        anchors.left: parent.left // anchors mirror on a right-to-left page
        anchors.leftMargin: 10
        y: 10
        width: 16
        height: 16
        radius: 8
        color: line.accent
        Icon {
            anchors.centerIn: parent
            width: 10
            height: 10
            name: ({success: "checkmark", unsure: "questionmark", failure: "xmark"})[line.kind] || ""
            color: "white"
            weight: "heavy"
        }
    }
    Column {
        id: texts
        anchors.left: parent.left
        anchors.leftMargin: 34
        y: 10
        width: line.width - 34 - 34
        spacing: 2
        Text {
            objectName: "outcomeTitle"
            width: parent.width
            text: line.outcome ? line.outcome.title : ""
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: "#241F2B"
            font: theme.font(13, "semibold")
        }
        Text {
            objectName: "outcomeDetail"
            visible: text !== ""
            width: parent.width
            text: line.outcome && line.outcome.detail ? line.outcome.detail : ""
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: "#4A4552"
            font: theme.font(12, "regular")
        }
        PillButton {
            reduceMotion: theme.reduceMotion
            objectName: "tryAgain"
            anchors.left: parent.left
            visible: line.kind === "unsure" || (line.kind === "failure" && line.outcome.retryable)
            look: theme.pill("outlined", true)
            text: panel.text("Try again")
            onClicked: line.retry()
        }
    }
    Icon {
        objectName: "closeOutcome"
        visible: line.kind === "unsure" || line.kind === "failure"
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 12
        width: 12
        height: 12
        name: "xmark"
        color: "#4A4552"
        weight: "bold"
        Accessible.role: Role.Button
        Accessible.name: panel.text("Close")
        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: line.closed() }
    }
}
