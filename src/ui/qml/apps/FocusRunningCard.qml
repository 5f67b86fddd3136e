import QtQuick
import ".."
import "../panel"

// A running focus or study session: what runs and the time left, read again every second, with
// pause or resume and end. Nothing while no session runs.
Rectangle {
    id: card

    // Moves every second, so the time left is read again; the model moves the session itself.
    property int tick: 0
    readonly property var session: { card.tick; helpersApp.revision; return helpersApp.focus() }

    objectName: "focusRunningCard"
    visible: session.running
    width: parent ? parent.width : 0
    height: visible ? Math.max(texts.implicitHeight, buttons.height) + 24 : 0
    radius: 14
    color: theme.colors.focusFill

    Timer {
        interval: 1000
        repeat: true
        running: card.visible
        onTriggered: card.tick++
    }
    Column {
        id: texts
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.right: buttons.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            objectName: "sessionLine"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            text: card.session.line || ""
            textFormat: Text.PlainText
            font: theme.font(14, "semibold")
            color: theme.colors.ink
        }
        Text {
            objectName: "timeLine"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: card.session.time || ""
            textFormat: Text.PlainText
            font: theme.font(12, "regular")
            color: theme.colors.inkSecondary
        }
    }
    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        PillButton {
            objectName: "pauseFocus"
            look: theme.pill("outlined", true)
            reduceMotion: theme.reduceMotion
            text: card.session.paused ? panel.text("Resume") : panel.text("Pause")
            onClicked: helpersApp.togglePauseFocus()
        }
        PillButton {
            objectName: "endFocus"
            look: theme.pill("outlined", true)
            reduceMotion: theme.reduceMotion
            text: panel.text("End")
            onClicked: helpersApp.endFocus()
        }
    }
}
