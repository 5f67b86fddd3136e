import QtQuick
import Kobble.Enums
import ".."
import "../kit"

// The share sheet: the card as it will be shared on the left; the format, the caption, the link
// switch and what to do with it on the right. Everything comes from `shareSheet.view`; the caption
// is the user's and shows as plain text.
Rectangle {
    id: view

    // Set by the router: the episode's id, or undefined for the latest.
    property var episode
    readonly property var v: shareSheet.view
    property int showing: 0

    objectName: "shareSheetView"
    implicitWidth: 1100
    implicitHeight: 720
    color: theme.colors.surface
    LayoutMirroring.enabled: theme.rightToLeft
    LayoutMirroring.childrenInherit: true
    Accessible.role: Role.Pane

    Component.onCompleted: showing = shareSheet.open(episode === undefined ? "" : episode)
    Component.onDestruction: shareSheet.close(showing)

    component Note: Text {
        width: parent.width
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        font: theme.font(13, "regular")
        color: theme.colors.inkSecondary
    }

    Row {
        anchors.fill: parent
        anchors.margins: 28
        spacing: 28

        Rectangle {
            id: previewArea
            objectName: "preview"
            width: parent.width - options.width - parent.spacing
            height: parent.height
            radius: 22
            clip: true
            color: theme.colors.backgroundSoft

            Image {
                id: card
                objectName: "previewCard"
                visible: view.v.preview !== ""
                source: view.v.preview
                anchors.centerIn: parent
                readonly property real room: view.v.format === 1 ? 1.0 : 0.92
                height: Math.min(parent.height * room, parent.width * room / view.v.previewAspect)
                width: height * view.v.previewAspect
                sourceSize: Qt.size(Math.ceil(width * 2), Math.ceil(height * 2))
                fillMode: Image.PreserveAspectFit
                smooth: true
                asynchronous: false
                Accessible.role: Role.Graphic
                Accessible.name: shareSheet.text("A preview of the card")
            }
            Rectangle {
                objectName: "clipBadge"
                visible: view.v.clipBadge
                anchors.horizontalCenter: card.horizontalCenter
                anchors.verticalCenter: card.bottom
                width: badgeRow.implicitWidth + 16
                height: badgeRow.implicitHeight + 16
                radius: height / 2
                color: "white"
                Row {
                    id: badgeRow
                    anchors.centerIn: parent
                    spacing: 6
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        source: theme.icon("play.rectangle.fill", "#241F2B")
                        sourceSize: Qt.size(16, 16)
                        width: 16
                        height: 16
                    }
                    Text {
                        text: shareSheet.text("15–20 s clip with sound effects")
                        textFormat: Text.PlainText
                        font: theme.font(13, "semibold")
                        color: "#241F2B"
                    }
                }
            }
            Text {
                objectName: "noEpisode"
                visible: view.v.preview === ""
                anchors.centerIn: parent
                text: shareSheet.text("No episode yet.")
                textFormat: Text.PlainText
                font: theme.font(15, "regular")
                color: theme.colors.inkSecondary
            }
        }

        Column {
            id: options
            width: 380
            height: parent.height
            spacing: 16

            Text {
                objectName: "title"
                width: parent.width
                text: view.v.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                font: theme.font(26, "semibold")
                color: theme.colors.ink
                Accessible.role: Role.Heading
            }
            SectionTitle { text: shareSheet.text("Format") }
            PillSegments {
                objectName: "format"
                width: parent.width
                selection: view.v.format
                options: [
                    {value: 0, label: shareSheet.text("format|Story"), bg: theme.colors.segmentThumb, fg: theme.colors.ink},
                    {value: 1, label: shareSheet.text("Weekly"), bg: theme.colors.segmentThumb, fg: theme.colors.ink},
                    {value: 2, label: shareSheet.text("15s clip"), bg: theme.colors.segmentThumb, fg: theme.colors.ink}
                ]
                onChosen: value => shareSheet.setFormat(value)
            }
            SectionTitle { text: shareSheet.text("Caption") }
            Rectangle {
                width: parent.width
                height: 42
                radius: 12
                color: theme.colors.surface
                border.color: theme.colors.ink
                border.width: 2
                TextInput {
                    id: caption
                    objectName: "caption"
                    anchors.fill: parent
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    verticalAlignment: TextInput.AlignVCenter
                    horizontalAlignment: theme.rightToLeft ? TextInput.AlignRight : TextInput.AlignLeft
                    clip: true
                    selectByMouse: true
                    text: view.v.caption
                    font: theme.font(16, "regular")
                    color: theme.colors.ink
                    Accessible.name: shareSheet.text("Caption")
                    onTextEdited: shareSheet.setCaption(text)
                }
                Text {
                    anchors.fill: caption
                    visible: caption.text === ""
                    Accessible.ignored: true
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: theme.rightToLeft ? Text.AlignRight : Text.AlignLeft
                    text: shareSheet.text("Caption")
                    textFormat: Text.PlainText
                    font: theme.font(16, "regular")
                    color: theme.colors.inkSecondary
                }
            }
            PetToggle {
                objectName: "addLink"
                width: parent.width
                enabled: view.v.canLink
                opacity: enabled ? 1 : 0.5
                text: shareSheet.text("Add a link so friends can adopt their own")
                checked: view.v.addLink
                onToggled: on => shareSheet.setAddLink(on)
            }
            PillButton {
                objectName: "save"
                width: parent.width
                look: theme.pill("primary", false)
                reduceMotion: theme.reduceMotion
                enabled: !view.v.rendering
                text: view.v.saveLabel
                onClicked: shareSheet.save()
            }
            PillButton {
                objectName: "copyLink"
                width: parent.width
                visible: view.v.canLink
                look: theme.pill("outlined", false)
                reduceMotion: theme.reduceMotion
                text: shareSheet.text("Copy link")
                onClicked: shareSheet.copyLink()
            }
            PillButton {
                objectName: "moreWays"
                width: parent.width
                visible: !view.v.prepared
                look: theme.pill("quiet", false)
                reduceMotion: theme.reduceMotion
                enabled: !view.v.rendering
                text: view.v.shareLabel
                onClicked: shareSheet.prepareShare()
            }
            Row {
                visible: view.v.prepared
                width: parent.width
                spacing: 10
                PillButton {
                    objectName: "copyFile"
                    width: (parent.width - parent.spacing) / 2
                    look: theme.pill("quiet", false)
                    reduceMotion: theme.reduceMotion
                    text: shareSheet.text("Copy file")
                    onClicked: shareSheet.copyFile()
                }
                PillButton {
                    objectName: "showInFolder"
                    width: (parent.width - parent.spacing) / 2
                    look: theme.pill("quiet", false)
                    reduceMotion: theme.reduceMotion
                    text: shareSheet.text("Show in folder")
                    onClicked: shareSheet.showInFolder()
                }
            }
            PillButton {
                objectName: "email"
                width: parent.width
                visible: view.v.prepared
                look: theme.pill("quiet", false)
                reduceMotion: theme.reduceMotion
                text: shareSheet.text("Send by email…")
                onClicked: shareSheet.email()
            }
            Note {
                objectName: "status"
                visible: view.v.status !== undefined
                text: view.v.status === undefined ? "" : view.v.status
                Accessible.role: Role.StaticText
                Accessible.name: text
            }
            Item { width: 1; height: 1 }
        }
    }
    Column {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 28
        width: 380
        spacing: 6
        Note { text: shareSheet.text("Clips include the sound effects and use a cartoon desk, never your real screen.") }
        Note { text: shareSheet.text("Your windows and files never show up in share cards.") }
    }
}
