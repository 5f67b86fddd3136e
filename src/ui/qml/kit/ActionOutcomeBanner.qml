import QtQuick
import Kobble.Enums
import ".."
import "../panel"

// An action's outcome as a banner: a round badge, the title and detail, the owner's choices and,
// once the action has finished, a close button. A success goes by itself after 8 seconds,
// counted from when that outcome first showed; an unsure result or a failure stays until closed.
// Its texts and border are dark on pastel fills in both appearances.
Rectangle {
    id: banner

    // {kind: "working" | "success" | "unsure" | "failure", title, detail}.
    property var outcome: ({kind: "working", title: ""})
    // Each choice: {label, primary}; a choice does not close the banner.
    property var choices: []
    signal chose(string label)
    signal dismissed()

    readonly property string kind: outcome ? outcome.kind : "working"
    readonly property bool finished: kind !== "working"
    readonly property color badge: kind === "success" ? "#1B7A44" : kind === "unsure" ? "#8A5A00"
                                  : kind === "failure" ? "#B3262B" : theme.colors.inkSecondary
    // The announcement and the countdown belong to one outcome value: an equal one restarts nothing.
    readonly property string identity: outcome ? JSON.stringify(outcome) : ""

    implicitHeight: Math.max(30, texts.implicitHeight) + 28
    radius: 16
    color: kind === "success" ? "#DFF5E6" : kind === "unsure" ? "#FFF1B8" : kind === "failure" ? "#FFE1E1"
         : "#F6F4F8" // working: the light soft fill in both appearances, under the fixed dark texts
    border.width: 2
    border.color: "#241F2B"

    Accessible.role: Role.AlertMessage
    readonly property string announcement: outcome ? (outcome.detail ? outcome.title + ". " + outcome.detail : outcome.title) : ""
    Accessible.name: announcement

    onIdentityChanged: showing()
    Component.onCompleted: showing()
    // Once per outcome value: a finished one is announced, and a success goes after its wait.
    function showing() {
        goes.stop()
        if (finished) panel.announce(announcement, kind === "success" ? 50 : 90)
        if (kind === "success") goes.start()
    }
    Timer { id: goes; interval: 8000; onTriggered: banner.dismissed() }

    Rectangle {
        anchors.left: parent.left // anchors mirror on a right-to-left page
        anchors.leftMargin: 14
        y: 14
        width: 30
        height: 30
        radius: 15
        color: banner.badge
        Icon {
            anchors.centerIn: parent
            width: 14
            height: 14
            name: ({working: "rays", success: "checkmark", unsure: "questionmark", failure: "xmark"})[banner.kind]
            color: "white"
            weight: "heavy"
            // While working the rays turn, unless the desktop asks for less motion.
            RotationAnimation on rotation {
                running: !banner.finished && !theme.reduceMotion
                from: 0
                to: 360
                duration: 1000
                loops: Animation.Infinite
            }
        }
    }
    Column {
        id: texts
        anchors.left: parent.left
        anchors.leftMargin: 56
        y: 14
        width: banner.width - 56 - 14 - (close.visible ? 30 : 0)
        spacing: 4
        Text {
            objectName: "outcomeTitle"
            width: parent.width
            text: banner.outcome ? banner.outcome.title : ""
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: "#241F2B"
            font: theme.font(15, "semibold")
        }
        Text {
            objectName: "outcomeDetail"
            visible: text !== ""
            width: parent.width
            text: banner.outcome && banner.outcome.detail ? banner.outcome.detail : ""
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: "#4A4552"
            font: theme.font(13, "regular")
        }
        Row {
            anchors.left: parent.left
            visible: banner.choices.length > 0
            topPadding: 4
            spacing: 8
            Repeater {
                model: banner.choices
                PillButton {
                    reduceMotion: theme.reduceMotion
                    required property var modelData
                    objectName: "choice-" + modelData.label
                    look: theme.pill(modelData.primary ? "primary" : "outlined", true)
                    text: modelData.label
                    onClicked: banner.chose(modelData.label)
                }
            }
        }
    }
    Rectangle {
        id: close
        objectName: "closeBanner"
        visible: banner.finished
        anchors.right: parent.right
        anchors.rightMargin: 14
        y: 14
        width: 22
        height: 22
        radius: 11
        color: Qt.rgba(1, 1, 1, 0.7)
        Icon { anchors.centerIn: parent; width: 10; height: 10; name: "xmark"; color: "#4A4552"; weight: "bold" }
        MouseArea { anchors.fill: parent; onClicked: banner.dismissed() }
        Accessible.role: Role.Button
        Accessible.name: panel.text("Close")
    }
}
