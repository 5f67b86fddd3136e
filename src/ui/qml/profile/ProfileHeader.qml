import QtQuick
import ".."
import "../kit"
import "../apps"

// The profile's top: the portrait in its mood ring, the name with rename and outfit, kind and
// age, the mood, and the rows about where it is, its room, comfort role, farewell, trust and care.
Row {
    id: header

    required property var p
    property bool renaming: false

    spacing: 26

    Item {
        width: 168
        height: 168
        Avatar { anchors.fill: parent; pet: header.p.id || ""; revision: profiles.revision; size: 168 }
        Rectangle {
            objectName: "moodRing"
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: 6
            border.color: header.p.ring || "transparent"
        }
    }

    Column {
        width: header.width - 168 - header.spacing
        spacing: 14

        Row { // name, kind and age, rename and outfit
            width: parent.width
            spacing: 12
            Text {
                id: bigName
                objectName: "petName"
                visible: !header.renaming
                text: header.p.name || ""
                textFormat: Text.PlainText
                color: theme.colors.ink
                font: theme.font(44, "semibold")
            }
            NameField {
                id: nameField
                objectName: "nameField"
                visible: header.renaming
                onAccepted: {
                    profiles.rename(header.p.id, text)
                    header.renaming = false
                }
            }
            Text {
                anchors.baseline: header.renaming ? nameField.baseline : bigName.baseline
                width: parent.width - (header.renaming ? nameField.width : bigName.width) - 2 * 30 - 3 * 12
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                text: header.p.kindLine || ""
                textFormat: Text.PlainText
                color: theme.colors.inkSecondary
                font: theme.font(17, "regular")
            }
            IconButton {
                objectName: "rename"
                anchors.verticalCenter: bigName.verticalCenter
                name: "pencil"
                enabled: header.p.present === true
                tip: panel.text("Rename")
                onPressed: {
                    nameField.text = header.p.name
                    header.renaming = !header.renaming
                    if (header.renaming) nameField.focusText()
                }
            }
            IconButton {
                objectName: "wardrobe"
                anchors.verticalCenter: bigName.verticalCenter
                name: "tshirt.fill"
                enabled: header.p.present === true
                tip: panel.text("Change outfit")
                onPressed: profiles.openWardrobe(header.p.id)
            }
        }

        Row { // the mood
            id: moodRow
            width: parent.width
            spacing: 10
            Chip {
                objectName: "feelingChip"
                maximumWidth: moodRow.width - (since.visible ? since.width + moodRow.spacing : 0)
                text: header.p.feeling || ""
                bg: header.p.chipBG || theme.colors.softFill
                fg: header.p.chipFG || theme.colors.ink
                size: 16
            }
            Text {
                id: since
                anchors.verticalCenter: parent.verticalCenter
                visible: text !== ""
                text: header.p.since || ""
                textFormat: Text.PlainText
                color: theme.colors.inkSecondary
                font: theme.font(16, "regular")
            }
        }

        Item { // away on a trip, with the call back
            objectName: "awayRow"
            visible: !!header.p.awayLine
            width: parent.width
            height: visible ? callBack.height : 0
            Text {
                anchors.left: parent.left
                anchors.right: callBack.left
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                text: header.p.awayLine || ""
                textFormat: Text.PlainText
                color: theme.colors.inkSecondary
                font: theme.font(15, "regular")
            }
            PillButton {
                id: callBack
                objectName: "callBack"
                anchors.right: parent.right
                reduceMotion: theme.reduceMotion
                look: theme.pill("outlined", true)
                readonly property string state: header.p.callBack ? header.p.callBack.kind : ""
                enabled: state !== "working"
                text: state === "working" ? panel.text("Calling…") : state === "success" ? panel.text("Called back")
                    : state === "failure" ? panel.text("Not called back") : panel.text("Call back")
                onClicked: profiles.callBack(header.p.id)
            }
        }
        OutcomeLine {
            width: parent.width
            outcome: header.p.callBack || null
            onClosed: profiles.closeOutcome(header.p.id)
        }

        RoomRow { width: parent.width; p: header.p }

        Row { // the comfort role
            objectName: "comfortRow"
            spacing: 10
            Chip {
                visible: header.p.comfort === true
                anchors.verticalCenter: parent.verticalCenter
                text: panel.text("Your comfort pet")
                bg: theme.colors.comfortFill
                fg: theme.colors.comfortInk
                size: 16
            }
            PillButton {
                objectName: "notComfort"
                visible: header.p.comfort === true
                reduceMotion: theme.reduceMotion
                look: theme.pill("quiet", true)
                text: panel.text("Not my comfort pet")
                onClicked: profiles.setComfort(header.p.id, false)
            }
            PillButton {
                objectName: "makeComfort"
                visible: header.p.comfort !== true
                enabled: header.p.present === true
                reduceMotion: theme.reduceMotion
                look: theme.pill("outlined", true)
                text: header.p.makeComfort || ""
                onClicked: profiles.setComfort(header.p.id, true)
            }
        }

        FarewellRow { width: parent.width; p: header.p }

        Column { // trust
            objectName: "trustBlock"
            width: parent.width
            spacing: 8
            Item {
                width: parent.width
                height: trustTitle.implicitHeight
                Text { id: trustTitle; anchors.left: parent.left; text: panel.text("Trust in you"); textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(16, "semibold") }
                Text {
                    objectName: "trustNumber"
                    anchors.right: parent.right
                    text: header.p.trustText || ""
                    textFormat: Text.PlainText
                    color: header.p.trustLow ? theme.colors.dangerText : theme.colors.ink
                    font: theme.font(16, "semibold")
                }
            }
            TrustMeter { width: parent.width; trust: header.p.trust || 0 }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                text: header.p.trustHint || ""
                textFormat: Text.PlainText
                color: theme.colors.inkSecondary
                font: theme.font(14, "regular")
            }
        }

        Row { // care
            spacing: 10
            enabled: header.p.present === true
            PillButton { objectName: "giveTreat"; reduceMotion: theme.reduceMotion; look: theme.pill("primary", false); text: panel.text("Give a treat"); onClicked: profiles.treat(header.p.id) }
            PillButton { objectName: "pat"; reduceMotion: theme.reduceMotion; look: theme.pill("outlined", false); text: panel.text("stroke|Pet"); onClicked: profiles.pat(header.p.id) }
            PillButton { objectName: "giveSpace"; reduceMotion: theme.reduceMotion; look: theme.pill("outlined", false); text: panel.text("Give it space"); onClicked: profiles.giveSpace(header.p.id) }
        }
    }
}
