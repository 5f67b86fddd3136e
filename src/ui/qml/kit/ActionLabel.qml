import QtQuick
import "../panel"

// The label inside a button that starts an action: its idle symbol and text, a turning mark while
// the action runs, then a tick, a question or a cross with the text for that result. A result
// without its own text reads as ready again.
Row {
    id: actionLabel

    property string idle
    property string idleSymbol
    property string working
    property string done
    property string failed
    property string unsure
    // {kind: "working" | "success" | "unsure" | "failure", ...}, or null before the action ran.
    property var outcome: null
    property color color: theme.colors.ink
    property font font: theme.font(13, "semibold")

    readonly property string state: {
        const kind = outcome ? outcome.kind : ""
        if (kind === "working" || kind === "success") return kind
        if (kind === "unsure" && unsure !== "") return kind
        if (kind === "failure" && failed !== "") return kind
        return "idle"
    }

    spacing: 6

    Icon {
        objectName: "actionMark"
        anchors.verticalCenter: parent.verticalCenter
        width: actionLabel.font.pixelSize > 0 ? actionLabel.font.pixelSize : 13
        height: width
        name: ({working: "rays", success: "checkmark.circle.fill", unsure: "questionmark", failure: "xmark.circle.fill"})[actionLabel.state]
              || actionLabel.idleSymbol
        color: actionLabel.state === "success" ? "#1B7A44" : actionLabel.state === "unsure" ? "#8A5A00"
             : actionLabel.state === "failure" ? "#B3262B" : actionLabel.color
        Accessible.ignored: true
        RotationAnimation on rotation {
            running: actionLabel.state === "working" && !theme.reduceMotion
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
        }
    }
    Text {
        objectName: "actionText"
        anchors.verticalCenter: parent.verticalCenter
        text: actionLabel.state === "working" ? actionLabel.working : actionLabel.state === "success" ? actionLabel.done
            : actionLabel.state === "unsure" ? actionLabel.unsure : actionLabel.state === "failure" ? actionLabel.failed
            : actionLabel.idle
        textFormat: Text.PlainText
        color: actionLabel.color
        font: actionLabel.font
    }
}
