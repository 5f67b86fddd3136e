import QtQuick
import Kobble.Enums
import QtQuick.Templates as T
import Kobble.Share
import ".."
import "../kit"
import "../panel"

// "Save this moment": the video as it will look on the left, a still until it is made and then
// looping, silent, while the window shows, with a control over it that plays and pauses it; the shape, the backdrop, the captions and link switches
// and what to do with it on the right. Everything comes from `momentSheet.view`.
Rectangle {
    id: view

    // Set by the router: the moment with its reel.
    property var moment
    readonly property var v: momentSheet.view
    property int showing: 0

    objectName: "momentSheetView"
    implicitWidth: 980
    implicitHeight: 720
    color: theme.colors.surface
    LayoutMirroring.enabled: theme.rightToLeft
    LayoutMirroring.childrenInherit: true
    Accessible.role: Role.Pane

    Component.onCompleted: showing = momentSheet.open(moment)
    Component.onDestruction: {
        // The player lets go of the file before the sheet removes it.
        video.source = ""
        momentSheet.close(showing)
    }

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
            objectName: "preview"
            width: parent.width - options.width - parent.spacing
            height: parent.height
            radius: 22
            clip: true
            color: theme.colors.backgroundSoft

            Item {
                anchors.centerIn: parent
                height: Math.min(parent.height - 40, (parent.width - 40) / view.v.aspect)
                width: height * view.v.aspect

                LoopingVideo {
                    id: video
                    objectName: "video"
                    anchors.fill: parent
                    // Nothing plays while the window is hidden or minimized.
                    source: view.Window.visibility !== Window.Hidden && view.Window.visibility !== Window.Minimized
                            ? view.v.video : ""
                    playing: view.v.playing
                }
                // Over the video until its first frame shows.
                Image {
                    objectName: "poster"
                    visible: view.v.poster !== "" && !video.frameShown
                    source: view.v.poster
                    anchors.fill: parent
                    sourceSize: Qt.size(Math.ceil(width * 2), Math.ceil(height * 2))
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                    Accessible.role: Role.Graphic
                    Accessible.name: momentSheet.text("A still from the moment")
                }
                T.AbstractButton {
                    objectName: "playPause"
                    visible: video.source.toString() !== ""
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 14
                    implicitWidth: 40
                    implicitHeight: 40
                    text: view.v.playLabel
                    Accessible.role: Role.Button
                    Accessible.name: text
                    onClicked: momentSheet.setPlaying(!view.v.playing)
                    background: Rectangle {
                        radius: width / 2
                        color: theme.colors.surface
                        opacity: 0.9
                        border.width: 1
                        border.color: theme.colors.line
                    }
                    contentItem: Item {
                        Icon {
                            anchors.centerIn: parent
                            width: 18
                            height: 18
                            name: view.v.playing ? "pause.fill" : "play.fill"
                        }
                    }
                }
            }
            Rectangle {
                objectName: "making"
                visible: view.v.rendering
                anchors.centerIn: parent
                width: making.implicitWidth + 28
                height: making.implicitHeight + 28
                radius: 14
                color: theme.colors.surface
                Column {
                    id: making
                    anchors.centerIn: parent
                    spacing: 8
                    Rectangle {
                        objectName: "progress"
                        width: 180
                        height: 6
                        radius: 3
                        color: theme.colors.track
                        Rectangle {
                            width: parent.width * Math.max(0, Math.min(1, view.v.progress))
                            height: parent.height
                            radius: 3
                            color: theme.colors.primary
                        }
                        Accessible.role: Role.ProgressBar
                        Accessible.name: momentSheet.text("Making the video…")
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: momentSheet.text("Making the video…")
                        textFormat: Text.PlainText
                        font: theme.font(13, "medium")
                        color: theme.colors.ink
                    }
                }
            }
        }

        Column {
            id: options
            width: 360
            height: parent.height
            spacing: 16

            Column {
                width: parent.width
                spacing: 4
                Text {
                    width: parent.width
                    text: momentSheet.text("Save this moment")
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    font: theme.font(26, "semibold")
                    color: theme.colors.ink
                    Accessible.role: Role.Heading
                }
                Text {
                    objectName: "momentTitle"
                    width: parent.width
                    text: view.v.title
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    font: theme.font(15, "medium")
                    color: theme.colors.inkSecondary
                }
            }
            SectionTitle { text: momentSheet.text("Format") }
            PillSegments {
                objectName: "format"
                width: parent.width
                selection: view.v.format
                options: [
                    {value: "story", label: momentSheet.text("Story 9:16"), bg: theme.colors.segmentThumb, fg: theme.colors.ink},
                    {value: "square", label: momentSheet.text("Square 1:1"), bg: theme.colors.segmentThumb, fg: theme.colors.ink}
                ]
                onChosen: value => momentSheet.setFormat(value)
            }
            SectionTitle { text: momentSheet.text("Backdrop") }
            BackdropPicker {
                objectName: "backdrops"
                backdrops: view.v.backdrops
                onChosen: id => momentSheet.setBackdrop(id)
            }
            PetToggle {
                objectName: "captions"
                width: parent.width
                text: momentSheet.text("Show what they said")
                checked: view.v.captions
                onToggled: on => momentSheet.setCaptions(on)
            }
            PetToggle {
                objectName: "addLink"
                width: parent.width
                enabled: view.v.canLink
                opacity: enabled ? 1 : 0.5
                text: momentSheet.text("Add a link so friends can adopt their own")
                checked: view.v.addLink
                onToggled: on => momentSheet.setAddLink(on)
            }
            PillButton {
                objectName: "save"
                width: parent.width
                look: theme.pill("primary", false)
                reduceMotion: theme.reduceMotion
                enabled: !view.v.rendering
                text: view.v.saveLabel
                onClicked: momentSheet.save()
            }
            PillButton {
                objectName: "moreWays"
                width: parent.width
                visible: !view.v.made
                look: theme.pill("quiet", false)
                reduceMotion: theme.reduceMotion
                enabled: !view.v.rendering
                text: momentSheet.text("More ways to share…")
                onClicked: momentSheet.prepareShare()
            }
            Row {
                visible: view.v.made
                width: parent.width
                spacing: 10
                PillButton {
                    objectName: "copyFile"
                    width: (parent.width - parent.spacing) / 2
                    look: theme.pill("quiet", false)
                    reduceMotion: theme.reduceMotion
                    text: momentSheet.text("Copy file")
                    onClicked: momentSheet.copyFile()
                }
                PillButton {
                    objectName: "showInFolder"
                    width: (parent.width - parent.spacing) / 2
                    look: theme.pill("quiet", false)
                    reduceMotion: theme.reduceMotion
                    text: momentSheet.text("Show in folder")
                    onClicked: momentSheet.showInFolder()
                }
            }
            PillButton {
                objectName: "email"
                width: parent.width
                visible: view.v.made
                look: theme.pill("quiet", false)
                reduceMotion: theme.reduceMotion
                text: momentSheet.text("Send by email…")
                onClicked: momentSheet.email()
            }
            Note {
                objectName: "status"
                visible: view.v.status !== undefined
                text: view.v.status === undefined ? "" : view.v.status
                Accessible.role: Role.StaticText
                Accessible.name: text
            }
        }
    }
    Column {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 28
        width: 360
        spacing: 6
        Note { text: momentSheet.text("Made from the pets alone on a clean backdrop, never your real screen or windows.") }
        Note { text: momentSheet.text("Nothing is uploaded. The video goes only where you save or share it.") }
    }
}
