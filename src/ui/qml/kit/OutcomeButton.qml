import QtQuick
import ".."

// The button that starts an action run by an outcome runner: its label follows the runner's
// outcome while the last run was this button's own (`source`), and every button of one runner
// waits while any of them runs. Pressing it asks the owner to run (`run`).
PillButton {
    id: button

    required property var runner
    property var source: null
    property string idle
    property string symbol
    property string working
    property string done
    property string failed
    property string unsure
    property string kind: "primary"
    property bool compact: true
    signal run()

    readonly property var own: { runner.outcome; runner.source; return runner.outcomeFor(source) }

    look: theme.pill(kind, compact)
    reduceMotion: theme.reduceMotion
    text: ""
    enabled: !runner.working
    implicitWidth: actionLabel.implicitWidth + leftPadding + rightPadding
    implicitHeight: Math.max(look.minimumHeight, actionLabel.implicitHeight)
    Accessible.name: idle
    Accessible.description: !own ? "" : own.kind === "working" ? panel.text("Working") : own.title
    onClicked: run()

    ActionLabel {
        id: actionLabel
        anchors.centerIn: parent
        idle: button.idle
        idleSymbol: button.symbol
        working: button.working
        done: button.done
        failed: button.failed
        unsure: button.unsure
        outcome: button.own
        color: button.look.label
        font: button.look.font
    }
}
