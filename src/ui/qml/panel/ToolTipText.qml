import QtQuick

// A tile's help, shown under it after the pointer rests there a moment. Its box is made only
// then: most tiles never show theirs, and a panel holds dozens of them.
Loader {
    id: tip

    property string text
    property bool shown: false

    active: rest.done && text !== ""
    visible: active
    z: 10
    anchors.top: parent.bottom
    anchors.horizontalCenter: parent.horizontalCenter
    sourceComponent: Rectangle {
        width: Math.min(label.implicitWidth + 16, 260)
        height: label.implicitHeight + 10
        radius: 8
        color: theme.colors.ink
        Text {
            id: label
            anchors.centerIn: parent
            width: parent.width - 16
            text: tip.text
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            color: theme.colors.surface
            font: theme.font(11, "regular")
            wrapMode: Text.Wrap
        }
    }
    Timer {
        id: rest
        property bool done: false
        interval: 700
        running: tip.shown
        onRunningChanged: if (!running) done = false
        onTriggered: done = true
    }
}
