import QtQuick
import Kobble.Enums
import ".."
import "../kit"
import "../panel/apps"
import "../settings"

// The entertainment page: something to make happen on the desktop right now (a surprise,
// stirring the pets up, a laser dot), studio mode for recording them, and the shows the pets can
// put on, each with its Start, with what the stage said to the last one.
Column {
    id: page

    readonly property int revision: entertainment.revision
    readonly property var tiles: { revision; return entertainment.tiles() }
    readonly property var studio: { revision; return entertainment.studio() }

    objectName: "entertainmentApp"
    width: parent ? parent.width : 380
    spacing: 10

    AppSectionTitle {
        text: entertainment.text("Right now")
        trailing: { page.revision; return entertainment.busy() ? entertainment.text("Waits for calls, focus and hidden pets") : "" }
    }

    Row {
        id: tileRow
        width: page.width
        spacing: 8
        Repeater {
            model: page.tiles
            delegate: Rectangle {
                id: tile
                required property var modelData
                objectName: "tile:" + modelData.id
                readonly property bool enabled_: modelData.enabled
                width: (tileRow.width - 16) / 3
                height: Math.max(128, face.implicitHeight + 24)
                radius: 16
                color: theme.colors.softFill
                opacity: enabled_ ? (press.pressed ? (theme.reduceMotion ? 0.7 : 1) : 1) : 0.45
                scale: press.pressed && enabled_ && !theme.reduceMotion ? 0.93 : 1
                Behavior on scale { enabled: !theme.reduceMotion; NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }
                Accessible.role: Role.Button
                Accessible.name: modelData.title
                Accessible.description: modelData.detail
                Accessible.onPressAction: entertainment.press(modelData.id)
                Column {
                    id: face
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 6
                    AppIcon { symbol: tile.modelData.symbol; tint: tile.modelData.tint; size: 38 }
                    Text {
                        width: parent.width
                        text: tile.modelData.title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font: theme.font(15, "semibold")
                        color: theme.colors.ink
                        horizontalAlignment: Text.AlignLeft
                    }
                    Text {
                        width: parent.width
                        text: tile.modelData.detail
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: theme.font(12, "regular")
                        color: theme.colors.inkSecondary
                        horizontalAlignment: Text.AlignLeft
                    }
                }
                TapHandler {
                    id: press
                    enabled: tile.enabled_
                    onTapped: entertainment.press(tile.modelData.id)
                }
            }
        }
    }

    Rectangle {
        objectName: "studioCard"
        width: page.width
        height: studioColumn.implicitHeight + 24
        radius: 16
        color: theme.colors.softFill
        Accessible.role: Role.Grouping
        Column {
            id: studioColumn
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 10
            Row {
                width: parent.width
                spacing: 10
                AppIcon { id: studioIcon; anchors.verticalCenter: parent.verticalCenter; symbol: "video.fill"; tint: "#7A5AF8"; size: 38; Accessible.ignored: true }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - studioIcon.width - studioButton.width - 20
                    spacing: 1
                    Text {
                        width: parent.width
                        text: entertainment.text("Studio mode")
                        textFormat: Text.PlainText
                        font: theme.font(15, "semibold")
                        color: theme.colors.ink
                        horizontalAlignment: Text.AlignLeft
                    }
                    Text {
                        width: parent.width
                        text: entertainment.text("A backdrop behind the pets, so you can record them without your desktop")
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: theme.font(12, "regular")
                        color: theme.colors.inkSecondary
                        horizontalAlignment: Text.AlignLeft
                    }
                }
                PillButton {
                    id: studioButton
                    objectName: "studio"
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: page.studio.startEnabled
                    look: theme.pill(page.studio.on ? "primary" : "outlined", true)
                    reduceMotion: theme.reduceMotion
                    text: entertainment.text(page.studio.on ? "End studio" : "Start")
                    onClicked: entertainment.toggleStudio()
                }
            }
            Row {
                spacing: 10
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: entertainment.text("Backdrop")
                    textFormat: Text.PlainText
                    font: theme.font(13, "semibold")
                    color: theme.colors.ink
                }
                ChoiceMenu {
                    objectName: "backdrop"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 160
                    options: page.studio.backdrops
                    selection: page.studio.backdrop
                    Accessible.name: entertainment.text("Backdrop")
                    onChosen: value => entertainment.setBackdrop(value)
                }
            }
            Divider { width: parent.width }
            Item {
                width: parent.width
                height: Math.max(momentsText.implicitHeight, moments.height)
                Column {
                    id: momentsText
                    anchors.left: parent.left
                    anchors.right: moments.left
                    anchors.rightMargin: 12
                    spacing: 1
                    Text {
                        width: parent.width
                        text: entertainment.text("Offer to save big moments")
                        textFormat: Text.PlainText
                        font: theme.font(14, "regular")
                        color: theme.colors.ink
                        horizontalAlignment: Text.AlignLeft
                    }
                    Text {
                        width: parent.width
                        text: entertainment.text("After a big chase, a rescue or a goal party, a small card offers a video of the last 20 seconds: the pets alone on a clean backdrop, never your screen. Kept on this computer; nothing is uploaded.")
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: theme.font(12, "regular")
                        color: theme.colors.inkSecondary
                        horizontalAlignment: Text.AlignLeft
                    }
                }
                PetToggle {
                    id: moments
                    objectName: "offerMoments"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    checked: page.studio.offerMoments
                    Accessible.name: entertainment.text("Offer to save big moments")
                    onToggled: on => entertainment.setOfferMoments(on)
                }
            }
        }
    }

    AppSectionTitle { text: panel.text("Put on a show") }

    Repeater {
        model: showList.shows()
        delegate: Rectangle {
            id: row
            required property var modelData
            objectName: "show:" + modelData.id
            width: page.width
            height: Math.max(words.implicitHeight, start.implicitHeight) + 20
            radius: 14
            color: theme.colors.softFill
            Column {
                id: words
                x: 14
                width: row.width - start.width - 40
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Text {
                    width: parent.width
                    text: row.modelData.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: theme.colors.ink
                    font: theme.font(14, "semibold")
                }
                Text {
                    width: parent.width
                    text: row.modelData.blurb
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: theme.colors.inkSecondary
                    font: theme.font(12, "regular")
                }
            }
            PillButton {
                id: start
                objectName: "start:" + row.modelData.id
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                reduceMotion: theme.reduceMotion
                look: theme.pill("primary", true)
                text: panel.text("Start")
                Accessible.name: panel.text("Start {show}", {show: row.modelData.name})
                onClicked: showList.start(row.modelData.id)
            }
        }
    }

    Text {
        objectName: "showAnswer"
        width: page.width
        visible: text !== ""
        text: showList.answer
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: theme.colors.ink
        font: theme.font(13, "medium")
    }
}
