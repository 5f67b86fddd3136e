import QtQuick
import Kobble.Enums
import ".."
import "../panel"

// The editor of a short list of the user's entries: the entries as rows or chips, how full the
// list is, the outcome of the last add or remove with its choices, and an add area of the owner's
// own fields and "Add". It keeps no list: the owner builds the rows, adds, removes and reports
// through `notice`. Pressing "Add" (or `submit()` from the fields' Return) runs the owner's add
// once at a time; the owner calls `addFinished()` when it is done. A new notice naming a row
// outlines that row for 2 seconds.
Column {
    id: editor

    property string title               // names the list for screen readers
    property var rows: []               // {id, title, subtitle, symbol, status ("ok", "waiting", "problem"), statusText, actions: [{label, disabled}]}
    property var limit: null            // {used, max, reason, showsCount}
    property string emptyText
    property bool chips: false
    property bool canAdd: false
    property bool removeOnly: false
    property var notice: null           // {id, outcome, highlight, choices}
    property bool reduceMotion: theme.reduceMotion
    default property alias fields: fieldRow.data
    // How wide "Add" stands beside the fields, for a field that takes the rest of the line.
    readonly property real addWidth: addButton.width + 8

    property bool busy: false
    property string flash: ""

    signal add()
    signal remove(var row)
    signal rowAction(var row, string label)
    signal choice(string label)
    signal noticeDismissed()

    readonly property bool atLimit: limit !== null && limit.used >= limit.max

    function submit() {
        if (!canAdd || busy || atLimit || removeOnly) return
        busy = true
        add()
    }
    function addFinished() { busy = false }

    property string lastNotice: ""
    onNoticeChanged: {
        const id = notice ? notice.id : ""
        if (id === lastNotice) return
        const first = lastNotice === "" && !seen
        lastNotice = id
        if (first || !notice || !notice.highlight) return
        flash = notice.highlight
        flashTimer.owner = notice.highlight
        flashTimer.restart()
    }
    property bool seen: false
    Component.onCompleted: { lastNotice = notice ? notice.id : ""; seen = true }

    Timer {
        id: flashTimer
        property string owner
        interval: 2000
        onTriggered: if (editor.flash === owner) editor.flash = ""
    }

    spacing: 10

    Text {
        objectName: "countLine"
        visible: editor.limit !== null && editor.limit.showsCount === true
        text: editor.limit ? panel.text("{used} of {max} used", {used: editor.limit.used, max: editor.limit.max}) : ""
        textFormat: Text.PlainText
        color: theme.colors.inkSecondary
        font: theme.font(12, "semibold")
    }

    Rectangle {
        objectName: "emptyBox"
        visible: editor.rows.length === 0
        width: parent.width
        height: empty.implicitHeight + 24
        radius: 12
        color: "transparent"
        border.width: 1.5
        border.color: theme.colors.dashLine
        Text {
            id: empty
            x: 12
            y: 12
            width: parent.width - 24
            text: editor.emptyText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            color: theme.colors.inkSecondary
            font: theme.font(13, "regular")
        }
    }

    Flow {
        visible: editor.chips && editor.rows.length > 0
        width: parent.width
        spacing: 6
        Repeater {
            model: editor.chips ? editor.rows : []
            Rectangle {
                id: chip
                required property var modelData
                readonly property bool lit: editor.flash === modelData.id
                objectName: "chip-" + modelData.id
                width: chipRow.implicitWidth + 20
                height: chipRow.implicitHeight + 8
                radius: height / 2
                color: lit ? theme.colors.selectedFill : theme.colors.segmentTrack
                border.width: lit ? 1.5 : 0
                border.color: theme.colors.ink
                Row {
                    id: chipRow
                    anchors.centerIn: parent
                    spacing: 4
                    Text { text: chip.modelData.title; textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(13, "regular") }
                    Icon {
                        width: 13
                        height: 13
                        anchors.verticalCenter: parent.verticalCenter
                        name: "xmark.circle.fill"
                        color: theme.colors.inkSecondary
                        Accessible.role: Role.Button
                        Accessible.name: panel.text("Remove {name}", {name: chip.modelData.title})
                        MouseArea { anchors.fill: parent; onClicked: editor.remove(chip.modelData) }
                    }
                }
            }
        }
    }

    Column {
        visible: !editor.chips && editor.rows.length > 0
        width: parent.width
        spacing: 6
        Repeater {
            model: editor.chips ? [] : editor.rows
            Rectangle {
                id: row
                required property var modelData
                readonly property bool lit: editor.flash === modelData.id
                readonly property bool waiting: modelData.status === "waiting"
                readonly property bool problem: modelData.status === "problem"
                objectName: "row-" + modelData.id
                width: parent.width
                height: Math.max(texts.implicitHeight, buttons.height) + 16
                radius: 12
                color: lit ? theme.colors.selectedFill : theme.colors.surface
                border.width: lit ? 2 : 1.5
                border.color: lit ? theme.colors.ink : theme.colors.line
                Icon {
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 14
                    name: row.waiting ? "clock" : row.problem ? "exclamationmark.triangle.fill" : row.modelData.symbol
                    color: row.waiting ? theme.colors.inkSecondary : row.problem ? theme.colors.danger : theme.colors.primary
                    Accessible.ignored: true
                }
                Column {
                    id: texts
                    x: 44
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - x - buttons.width - 20
                    spacing: 2
                    Text { width: parent.width; text: row.modelData.title; textFormat: Text.PlainText; elide: Text.ElideMiddle; color: theme.colors.ink; font: theme.font(14, "semibold") }
                    Text {
                        width: parent.width
                        visible: (row.modelData.subtitle || "") !== ""
                        text: row.modelData.subtitle || ""
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        color: theme.colors.inkSecondary
                        font: theme.font(12, "regular")
                    }
                    Text {
                        width: parent.width
                        visible: row.waiting || row.problem
                        text: row.modelData.statusText || ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: row.problem ? theme.colors.dangerText : theme.colors.inkSecondary
                        font: theme.font(12, "regular")
                    }
                }
                Row {
                    id: buttons
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    Repeater {
                        model: row.modelData.actions || []
                        PillButton {
                            required property var modelData
                            reduceMotion: editor.reduceMotion
                            look: theme.pill("outlined", true)
                            text: modelData.label
                            enabled: !modelData.disabled
                            Accessible.name: modelData.label + ", " + row.modelData.title
                            onClicked: editor.rowAction(row.modelData, modelData.label)
                        }
                    }
                    PillButton {
                        objectName: "remove-" + row.modelData.id
                        reduceMotion: editor.reduceMotion
                        look: theme.pill("quiet", true)
                        text: panel.text("Remove")
                        Accessible.name: panel.text("Remove {name}", {name: row.modelData.title})
                        onClicked: editor.remove(row.modelData)
                    }
                }
            }
        }
    }

    ActionOutcomeBanner {
        objectName: "listNotice"
        visible: editor.notice !== null
        width: parent.width
        outcome: editor.notice ? editor.notice.outcome : ({kind: "working", title: ""})
        choices: editor.notice ? (editor.notice.choices || []) : []
        onChose: label => editor.choice(label)
        onDismissed: editor.noticeDismissed()
    }

    Text {
        objectName: "limitReason"
        visible: !editor.removeOnly && editor.atLimit
        width: parent.width
        text: editor.limit ? editor.limit.reason : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        color: theme.colors.inkSecondary
        font: theme.font(12, "regular")
    }

    // The fields, then the add button: on the next line when a language's words leave it no room.
    Flow {
        objectName: "addArea"
        visible: !editor.removeOnly && !editor.atLimit
        width: parent.width
        spacing: 8
        Row { id: fieldRow; spacing: 8 }
        PillButton {
            id: addButton
            objectName: "addButton"
            reduceMotion: editor.reduceMotion
            look: theme.pill("primary", true)
            // While the owner adds, a spinner stands in for the word.
            text: editor.busy ? "    " : panel.text("Add")
            enabled: editor.canAdd && !editor.busy
            Accessible.name: editor.title !== "" ? panel.text("Add to {name}", {name: editor.title}) : panel.text("Add")
            onClicked: editor.submit()
            Rectangle {
                objectName: "addSpinner"
                visible: editor.busy
                anchors.centerIn: parent
                width: 12
                height: 12
                radius: 6
                color: "transparent"
                border.width: 2
                border.color: parent.look.label
                RotationAnimation on rotation { running: editor.busy; loops: Animation.Infinite; from: 0; to: 360; duration: 900 }
            }
        }
    }
}
