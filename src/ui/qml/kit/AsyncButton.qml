import QtQuick
import ".."

// A pill whose action takes a while: pressed, it shows a small spinner before its label, cannot
// be pressed again and tells a screen reader it is working, until its owner calls finish().
PillButton {
    id: button

    property bool running: false
    signal run()

    function finish() { running = false }

    reduceMotion: theme.reduceMotion
    enabled: !running
    leftPadding: look.horizontalInset + (running ? 18 : 0)
    Accessible.description: running ? panel.text("Working") : ""
    onClicked: {
        if (running) return
        running = true
        run()
    }

    Rectangle {
        objectName: "spinner"
        visible: button.running
        x: button.look.horizontalInset
        anchors.verticalCenter: parent.verticalCenter
        width: 12
        height: 12
        radius: 6
        color: "transparent"
        border.width: 2
        border.color: button.look.label
        opacity: 0.8
        Rectangle { x: 4; y: -1; width: 4; height: 4; radius: 2; color: button.look.fill }
        RotationAnimation on rotation { running: button.running; loops: Animation.Infinite; from: 0; to: 360; duration: 900 }
    }
}
