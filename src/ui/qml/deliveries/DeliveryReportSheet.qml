import QtQuick
import Kobble.Enums
import QtQuick.Templates as T
import ".."
import "../kit"
import "../panel"

// Reports one kept delivery: the words that will be shared, a reason and whether to block the
// sender too. The sender is blocked only once the report went through; while it is on its way
// nothing can be changed and the sheet stays. Each showing starts on the first reason with
// nobody blocked.
Rectangle {
    id: sheet

    // {id, words, blockLabel, reasons: [{id, label}], sending, problem}; see DeskAppModel::page.
    required property var report
    signal dismissed()

    property string reason: "mean"
    property bool block: false
    readonly property bool sending: report ? report.sending : false

    objectName: "deliveryReportSheet"
    width: 380
    implicitHeight: column.implicitHeight + 40
    height: implicitHeight
    radius: 14
    color: theme.colors.surface
    focus: true
    Keys.onEscapePressed: if (!sheet.sending) sheet.dismissed()

    Column {
        id: column
        x: 20
        y: 20
        width: sheet.width - 40
        spacing: 14

        Text {
            width: parent.width
            text: panel.text("Report this delivery")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: theme.colors.ink
            font: theme.font(18, "semibold")
            Accessible.role: Role.Heading
        }
        Text {
            width: parent.width
            text: panel.text("Reporting shares this delivery's decrypted words and sender with our review team. Other deliveries stay private. Your friend isn't told who reported it.")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: theme.colors.inkSecondary
            font: theme.font(12, "regular")
        }
        BoundedScroll {
            width: parent.width
            maxHeight: 120
            Accessible.name: panel.text("Report this delivery")
            Text {
                objectName: "reportWords"
                width: parent.width
                text: sheet.report ? sheet.report.words : ""
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                color: theme.colors.ink
                font: theme.font(12, "regular")
            }
        }
        Column {
            width: parent.width
            spacing: 4
            enabled: !sheet.sending
            Accessible.role: Role.Grouping
            Accessible.name: panel.text("Reason")
            Repeater {
                model: sheet.report ? sheet.report.reasons : []
                RadioChoice {
                    required property var modelData
                    objectName: "reason-" + modelData.id
                    width: parent.width
                    label: modelData.label
                    chosen: sheet.reason === modelData.id
                    onPicked: sheet.reason = modelData.id
                }
            }
        }
        Item {
            objectName: "reportBlock"
            width: parent.width
            height: 24
            enabled: !sheet.sending
            opacity: enabled ? 1 : 0.5
            Accessible.role: Role.CheckBox
            Accessible.name: blockLabel.text
            Accessible.checkable: true
            Accessible.checked: sheet.block
            Accessible.onToggleAction: if (enabled) sheet.block = !sheet.block
            Rectangle {
                id: box
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                radius: 4
                color: sheet.block ? theme.colors.primary : "transparent"
                border.width: 2
                border.color: sheet.block ? theme.colors.primary : theme.colors.line
                Icon {
                    visible: sheet.block
                    anchors.centerIn: parent
                    width: 11
                    height: 11
                    name: "checkmark"
                    color: theme.colors.onPrimary
                    weight: "bold"
                }
            }
            Text {
                id: blockLabel
                anchors.left: box.right
                anchors.leftMargin: 10
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: sheet.report ? sheet.report.blockLabel : ""
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                color: theme.colors.ink
                font: theme.font(13, "regular")
            }
            MouseArea {
                anchors.fill: parent
                enabled: parent.enabled
                onClicked: sheet.block = !sheet.block
            }
        }
        Loader {
            width: parent.width
            active: sheet.report !== undefined && sheet.report.problem !== ""
            visible: active
            sourceComponent: ActionOutcomeBanner {
                objectName: "reportProblem"
                outcome: ({kind: "failure", title: panel.text("Not sent"), detail: sheet.report.problem})
                onDismissed: deskApp.closeProblem()
            }
        }
        Item {
            width: parent.width
            height: buttons.height
            T.BusyIndicator {
                objectName: "reportSpinner"
                visible: sheet.sending
                running: visible
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                contentItem: Icon { name: "rays"; color: theme.colors.inkSecondary }
            }
            Row {
                id: buttons
                anchors.right: parent.right
                spacing: 8
                PillButton {
                    objectName: "reportCancel"
                    enabled: !sheet.sending
                    look: theme.pill("outlined", true)
                    reduceMotion: theme.reduceMotion
                    text: panel.text("Cancel")
                    onClicked: sheet.dismissed()
                }
                PillButton {
                    objectName: "reportSend"
                    enabled: !sheet.sending
                    look: theme.pill("primary", true)
                    reduceMotion: theme.reduceMotion
                    text: panel.text("Report")
                    onClicked: deskApp.report(sheet.reason, sheet.block)
                }
            }
        }
    }
}
