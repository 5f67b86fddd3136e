import QtQuick
import Kobble.Enums
import ".."
import "../kit"

// The one design of the report sheets: who is reported, a choice of four reasons, the sheet's
// privacy hint where it has one, the outcome line, and "Cancel" beside "Report and block" until
// the sheet is done with. Each showing starts idle on the first reason, with a runner of its own.
// The member sheets say what pressing the button does (`report`) and when the sheet is done.
Rectangle {
    id: sheet

    // The reported party's name, as the sheet's member reads it.
    required property string name
    property string hint
    // Whether any settled outcome ends the sheet; else only a success does.
    property bool doneOnceSettled: false
    signal report(var runner, string reason)
    signal dismissed()

    readonly property var runner: reports.runner()
    readonly property var reasons: reports.reasons()
    property string reason: reasons[0]
    readonly property string settled: runner.outcome && runner.outcome.kind !== "working" ? runner.outcome.kind : ""
    readonly property bool done: doneOnceSettled ? settled !== "" : settled === "success"

    width: 360
    implicitHeight: column.implicitHeight + 40
    height: implicitHeight
    radius: 14
    color: theme.colors.surface
    focus: true
    Keys.onEscapePressed: dismissed()

    Column {
        id: column
        x: 20
        y: 20
        width: sheet.width - 40
        spacing: 14
        Text {
            objectName: "reportTitle"
            width: parent.width
            text: panel.text("Report {name}", {name: sheet.name})
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: theme.colors.ink
            font: theme.font(18, "semibold")
            Accessible.role: Role.Heading
        }
        Column {
            width: parent.width
            spacing: 6
            Accessible.role: Role.Grouping
            Accessible.name: panel.text("Reason")
            Repeater {
                model: sheet.reasons
                Item {
                    id: choice
                    required property string modelData
                    required property int index
                    readonly property bool chosen: sheet.reason === modelData
                    objectName: "reason-" + index
                    width: parent.width
                    height: 24
                    Accessible.role: Role.RadioButton
                    Accessible.name: modelData
                    Accessible.checked: chosen
                    Accessible.onPressAction: sheet.reason = modelData
                    Rectangle {
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18
                        height: 18
                        radius: 9
                        color: "transparent"
                        border.width: 2
                        border.color: choice.chosen ? theme.colors.primary : theme.colors.line
                        Rectangle {
                            visible: choice.chosen
                            anchors.centerIn: parent
                            width: 8
                            height: 8
                            radius: 4
                            color: theme.colors.primary
                        }
                    }
                    Text {
                        anchors.left: parent.left
                        anchors.leftMargin: 28
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: choice.modelData
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignLeft
                        elide: Text.ElideRight
                        color: theme.colors.ink
                        font: theme.font(13, "regular")
                    }
                    MouseArea { anchors.fill: parent; onClicked: sheet.reason = choice.modelData }
                }
            }
        }
        Hint {
            objectName: "reportHint"
            visible: sheet.hint !== ""
            width: parent.width
            text: sheet.hint
        }
        OutcomeLine {
            objectName: "reportOutcome"
            width: parent.width
            outcome: sheet.runner.outcome
            onRetry: sheet.runner.retry()
            onClosed: sheet.runner.close()
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            PillButton {
                objectName: "reportDone"
                visible: sheet.done
                look: theme.pill("primary", true)
                reduceMotion: theme.reduceMotion
                text: panel.text("Done")
                onClicked: sheet.dismissed()
            }
            PillButton {
                objectName: "reportCancel"
                visible: !sheet.done
                look: theme.pill("outlined", true)
                reduceMotion: theme.reduceMotion
                text: panel.text("Cancel")
                onClicked: sheet.dismissed()
            }
            OutcomeButton {
                objectName: "reportButton"
                visible: !sheet.done
                runner: sheet.runner
                idle: panel.text("Report and block")
                symbol: "exclamationmark.bubble.fill"
                working: panel.text("Reporting…")
                done: panel.text("Reported")
                failed: panel.text("Not reported")
                unsure: panel.text("Not sure")
                kind: "primary"
                onRun: sheet.report(sheet.runner, sheet.reason)
            }
        }
    }
}
