import QtQuick
import Kobble.Enums
import ".."

// The pet an episode left on a cliffhanger, and the two answers to it. Answering closes the
// window at once; the brain takes it from there.
Rectangle {
    id: view

    readonly property var waiting: talk.revision >= 0 ? talk.waiting() : ({})
    readonly property bool open: waiting.pet !== undefined

    implicitWidth: 440
    implicitHeight: 300
    color: theme.colors.surface
    LayoutMirroring.enabled: theme.rightToLeft
    LayoutMirroring.childrenInherit: true
    Accessible.role: Role.Pane

    Column {
        objectName: "talking"
        visible: view.open
        anchors.centerIn: parent
        width: parent.width - 56
        spacing: 18
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 84 + 8
            height: width
            radius: width / 2
            color: "transparent"
            border.width: 3
            border.color: theme.colors.warmLine
            Image {
                anchors.centerIn: parent
                width: 84
                height: 84
                source: view.open ? "image://pets/" + view.waiting.pet + "/" + talk.revision : ""
                sourceSize: Qt.size(Math.ceil(84 * Screen.devicePixelRatio), Math.ceil(84 * Screen.devicePixelRatio))
                cache: false
                smooth: true
                Accessible.ignored: true
            }
        }
        Text {
            objectName: "wantsToTalk"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: view.waiting.line || ""
            textFormat: Text.PlainText
            font: theme.font(20, "semibold")
            color: theme.colors.ink
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            PillButton {
                objectName: "resolve"
                anchors.horizontalCenter: parent.horizontalCenter
                look: theme.pill("primary", false)
                reduceMotion: theme.reduceMotion
                text: view.waiting.resolve || ""
                onClicked: talk.answer(true)
            }
            PillButton {
                objectName: "dismiss"
                anchors.horizontalCenter: parent.horizontalCenter
                look: theme.pill("outlined", false)
                reduceMotion: theme.reduceMotion
                text: view.waiting.dismiss || ""
                onClicked: talk.answer(false)
            }
        }
    }

    Text {
        objectName: "nothingToTalkAbout"
        visible: !view.open
        anchors.centerIn: parent
        width: parent.width - 56
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: talk.text("Nothing to talk about right now.")
        textFormat: Text.PlainText
        font: theme.font(16, "regular")
        color: theme.colors.inkSecondary
    }
}
