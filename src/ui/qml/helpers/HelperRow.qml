import QtQuick
import Kobble.Enums
import ".."
import "../kit"
import "../panel"

// One helper as a line of a list: the pet that brings it, its name with a dot once changed, what
// it does and what it needs, one line of state (coming soon, waiting for online mode, or what is
// still missing with "Allow"), its switch and the way into its options. A click anywhere else on
// the row opens the options too.
Rectangle {
    id: row

    required property string helper
    readonly property var line: { helperSettings.revision; return helperSettings.row(row.helper) }
    readonly property bool comingSoon: !!line.comingSoon

    width: parent ? parent.width : 0
    implicitHeight: Math.max(content.implicitHeight, 40) + 16
    color: "transparent"

    MouseArea { anchors.fill: parent; onClicked: helperSettings.openOptions(row.helper) }

    Row {
        id: content
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: row.width - 32
        spacing: 14
        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            sourceSize: Qt.size(80, 80)
            source: "image://helperpets/" + row.helper + "/" + helperSettings.revision
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: content.width - 40 - toggle.width - chevron.width - 42
            spacing: 1
            Row {
                spacing: 6
                Text {
                    text: row.line.name || ""
                    textFormat: Text.PlainText
                    font: theme.font(16, "medium")
                    color: theme.colors.ink
                }
                Rectangle {
                    objectName: "changedDot"
                    visible: !!row.line.changed
                    anchors.verticalCenter: parent.verticalCenter
                    width: 7
                    height: 7
                    radius: 3.5
                    color: theme.colors.primary
                    Accessible.role: Role.StaticText
                    Accessible.name: helperSettings.text("Changed from default")
                }
            }
            Text {
                objectName: "what"
                width: parent.width
                text: row.line.what || ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: theme.font(14, "regular")
                color: theme.colors.inkSecondary
            }
            Row {
                objectName: "state:" + (row.line.state ? row.line.state.kind : "")
                visible: !!row.line.state && row.line.state.kind !== ""
                spacing: 6
                Icon {
                    visible: row.line.state && row.line.state.kind !== "need"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 12
                    height: 12
                    name: row.comingSoon ? "hourglass" : "wifi.exclamationmark"
                    color: theme.colors.inkSecondary
                }
                Text {
                    objectName: "stateText"
                    text: row.line.state ? row.line.state.text : ""
                    textFormat: Text.PlainText
                    font: theme.font(12, "semibold")
                    color: row.line.state && row.line.state.kind === "need" ? theme.colors.link : theme.colors.inkSecondary
                }
                Text {
                    objectName: "allow"
                    visible: row.line.state && row.line.state.kind === "need"
                    text: helperSettings.text("Allow")
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    font.underline: true
                    color: theme.colors.link
                    Accessible.role: Role.Button
                    Accessible.name: text
                    MouseArea { anchors.fill: parent; onClicked: helperSettings.grantNeed(row.helper) }
                }
            }
        }
        PetToggle {
            id: toggle
            objectName: "rowSwitch"
            anchors.verticalCenter: parent.verticalCenter
            enabled: !row.line.comingSoon
            opacity: enabled ? 1 : 0.5
            checked: !!row.line.on
            Accessible.name: row.line.switchName || ""
            onToggled: (on) => helperSettings.setHelper(row.helper, on)
        }
        Icon {
            id: chevron
            objectName: "rowOptions"
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            name: theme.rightToLeft ? "chevron.left" : "chevron.right"
            color: theme.colors.inkSecondary
            Accessible.role: Role.Button
            Accessible.name: row.line.optionsName || ""
            MouseArea { anchors.fill: parent; onClicked: helperSettings.openOptions(row.helper) }
        }
    }
}
