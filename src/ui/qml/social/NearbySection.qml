import QtQuick
import Kobble.Enums
import ".."
import "../kit"
import "../friends"

// "On this network": LAN Mode's switch, asking the age first when needed, what it does, its status
// line and, while it is on, the notes nearby pets brought, the friends here and the room. A report
// sheet for one peer opens over it.
Column {
    id: section

    readonly property var page: { nearbyScreen.revision; return nearbyScreen.page() }
    readonly property var notes: page.notes || {title: "", rows: []}
    property string code
    property var reporting: null
    property bool askingAge: false

    objectName: "nearbySection"
    spacing: 12

    Item {
        width: parent.width
        height: Math.max(title.height, lanSwitch.height)
        SectionTitle {
            id: title
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignLeft
            text: panel.text("On this network")
        }
        PetToggle {
            id: lanSwitch
            objectName: "lanSwitch"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: panel.text("LAN Mode")
            enabled: section.page.canSwitch === true
            checked: section.page.on === true
            onToggled: (on) => {
                if (nearbyScreen.switchTo(on) === "askAge") section.askingAge = true
                // The switch shows LAN Mode as the model has it, not the click.
                checked = Qt.binding(() => section.page.on === true)
            }
        }
    }
    Hint {
        objectName: "lanHint"
        width: parent.width
        text: section.page.hint || ""
    }
    Text {
        objectName: "lanStatus"
        visible: text !== ""
        width: parent.width
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        text: section.page.status || ""
        textFormat: Text.PlainText
        color: theme.colors.warmInk
        font: theme.font(13, "medium")
    }
    Column {
        objectName: "nearbyNotes"
        visible: section.page.on === true && section.notes.rows.length > 0
        width: parent.width
        spacing: 8
        SectionTitle {
            objectName: "notesTitle"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: section.notes.title
        }
        Capped {
            objectName: "notesList"
            width: parent.width
            items: section.notes.rows
            limit: 5
            step: 10
            row: Item {
                required property var modelData
                objectName: "nearbyNote-" + modelData.id
                width: section.width
                height: 24
                Accessible.role: Role.Button
                Accessible.name: modelData.label
                Accessible.onPressAction: nearbyScreen.openNote(modelData.id)
                Rectangle {
                    id: dot
                    objectName: "unreadDot"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: 7
                    height: 7
                    radius: 3.5
                    color: modelData.unread ? theme.colors.primary : "transparent"
                    border.width: modelData.unread ? 0 : 1
                    border.color: theme.colors.line
                }
                Text {
                    id: sender
                    anchors.left: dot.right
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.name
                    textFormat: Text.PlainText
                    color: theme.colors.ink
                    font: theme.font(13, "semibold")
                }
                Text {
                    anchors.left: sender.right
                    anchors.leftMargin: 6
                    anchors.right: age.left
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignLeft
                    text: modelData.text
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: theme.colors.inkSecondary
                    font: theme.font(13, "regular")
                }
                Text {
                    id: age
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.age
                    textFormat: Text.PlainText
                    color: theme.colors.inkSecondary
                    font: theme.font(12, "regular")
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Enums.PointingHandCursor
                    onClicked: nearbyScreen.openNote(modelData.id)
                }
            }
        }
    }
    Column {
        objectName: "friendsHere"
        visible: section.page.on === true
        width: parent.width
        spacing: 8
        SectionTitle {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: panel.text("Friends here")
        }
        Hint {
            objectName: "noFriendsHere"
            visible: (section.page.friends || []).length === 0
            width: parent.width
            text: panel.text("None of your friends are on this network with LAN Mode on.")
        }
        Capped {
            width: parent.width
            items: section.page.friends || []
            limit: 8
            step: 20
            row: PeerRow {
                required property var modelData
                width: section.width
                peer: modelData
                friendRow: true
                presets: section.page.presets || []
                onReport: section.reporting = modelData
            }
        }
    }
    NearbyRoomBlock {
        visible: section.page.on === true
        width: parent.width
        room: section.page.room
        people: section.page.roomPeers || []
        presets: section.page.presets || []
        code: section.code
        onCodeEdited: (typed) => section.code = typed
        onReport: (peer) => section.reporting = peer
    }
    Hint {
        objectName: "reportReminder"
        visible: section.page.on === true
        width: parent.width
        text: panel.text("Block or report anyone from the ⋯ menu.")
    }

    SheetPopup {
        id: reportSheet
        showing: section.reporting !== null
        onDismissed: section.reporting = null
        sheet: NearbyReportSheet {
            peer: section.reporting || {}
            onDismissed: Qt.callLater(reportSheet.close)
        }
    }
    SheetPopup {
        id: ageSheet
        showing: section.askingAge
        onDismissed: section.askingAge = false
        sheet: AgeGateSheet {
            onAllowed: nearbyScreen.startNow()
            onDismissed: Qt.callLater(ageSheet.close)
        }
    }
}
