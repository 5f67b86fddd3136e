import QtQuick
import Kobble.Enums
import ".."
import "../kit"
import "../panel"

// "Helper ideas": every helper of the catalogue, one group at a time, as cards with what it does,
// whether it is on by default and what it needs. A card opens the helper's options. The chosen
// group is the window's own and starts at "everyone".
Rectangle {
    id: view

    property string group: "everyone"
    readonly property var board: { helperSettings.revision; return helperSettings.catalogue(view.group) }

    objectName: "helperCatalogView"
    color: theme.colors.background
    implicitWidth: 1240
    implicitHeight: 780
    LayoutMirroring.enabled: theme.rightToLeft
    LayoutMirroring.childrenInherit: true

    Column {
        id: top
        x: 32
        y: 32
        width: view.width - 64
        spacing: 16
        Text {
            text: helperSettings.text("Helper ideas")
            textFormat: Text.PlainText
            font: theme.font(32, "semibold")
            color: theme.colors.ink
        }
        Text {
            objectName: "lead"
            width: parent.width
            wrapMode: Text.Wrap
            text: view.board.lead
            textFormat: Text.PlainText
            font: theme.font(16, "regular")
            color: theme.colors.inkSecondary
        }
        // The chips and the summary in one row where they fit; else the chips scroll sideways in
        // a row of their own, the summary under them.
        Item {
            id: groupBar
            objectName: "groupBar"
            readonly property bool oneRow: chipRow.width + 10 + summary.implicitWidth <= width
            width: parent.width
            height: oneRow ? chipsScroll.height : chipsScroll.height + 10 + summary.height
            Flickable {
                id: chipsScroll
                width: parent.width
                height: chipRow.height + 4
                contentWidth: chipRow.width
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                Row {
                    id: chipRow
                    y: 2
                    spacing: 10
                    Repeater {
                        model: view.board.groups
                        delegate: Rectangle {
                            required property var modelData
                            objectName: "group:" + modelData.id
                            width: label.implicitWidth + 32
                            height: 40
                            radius: 20
                            color: modelData.selected ? "#241F2B" : "white"
                            border.width: 2
                            border.color: theme.colors.bubbleInk
                            Accessible.role: Role.Button
                            Accessible.name: modelData.name
                            Accessible.checked: modelData.selected
                            Row {
                                id: label
                                anchors.centerIn: parent
                                spacing: 8
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: modelData.name
                                    textFormat: Text.PlainText
                                    font: theme.font(16, "semibold")
                                    color: modelData.selected ? "white" : theme.colors.bubbleInk
                                }
                                Rectangle {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: count.implicitWidth + 14
                                    height: count.implicitHeight + 2
                                    radius: height / 2
                                    color: modelData.selected ? Qt.rgba(1, 1, 1, 0.2) : "#F1EEF4"
                                    Text {
                                        id: count
                                        anchors.centerIn: parent
                                        text: modelData.count
                                        textFormat: Text.PlainText
                                        font: theme.font(13, "semibold")
                                        color: modelData.selected ? "white" : theme.colors.bubbleInk
                                    }
                                }
                            }
                            MouseArea { anchors.fill: parent; onClicked: view.group = modelData.id }
                        }
                    }
                }
            }
            Text {
                id: summary
                objectName: "summary"
                x: groupBar.oneRow ? groupBar.width - implicitWidth : 0
                y: groupBar.oneRow ? (chipsScroll.height - height) / 2 : chipsScroll.height + 10
                width: groupBar.oneRow ? implicitWidth : groupBar.width
                wrapMode: groupBar.oneRow ? Text.NoWrap : Text.Wrap
                text: view.board.summary
                textFormat: Text.PlainText
                font: theme.font(14, "regular")
                color: theme.colors.inkSecondary
            }
        }
    }
    Flickable {
        id: grid
        anchors.top: top.bottom
        anchors.topMargin: 16
        anchors.bottom: note.top
        anchors.bottomMargin: 16
        x: 32
        width: view.width - 64
        contentHeight: cards.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        readonly property int columns: Math.max(1, Math.floor((width + 14) / (256 + 14)))
        readonly property real cell: (width - 14 * (columns - 1)) / columns
        Flow {
            id: cards
            width: grid.width
            spacing: 14
            Repeater {
                model: view.board.cards
                delegate: Rectangle {
                    required property var modelData
                    objectName: "card:" + modelData.id
                    width: grid.cell
                    height: Math.max(132, body.implicitHeight + 32)
                    radius: 20
                    color: theme.colors.surface
                    border.width: 2
                    border.color: theme.colors.line
                    Accessible.role: Role.Button
                    Accessible.name: modelData.name + ". " + modelData.text
                    Accessible.description: helperSettings.text("Opens this helper's options")
                    Column {
                        id: body
                        x: 16
                        y: 16
                        width: parent.width - 32
                        spacing: 10
                        Row {
                            spacing: 12
                            Image {
                                width: 46
                                height: 46
                                sourceSize: Qt.size(92, 92)
                                source: "image://helperpets/" + modelData.id
                            }
                            Column {
                                width: body.width - 58
                                spacing: 2
                                Text {
                                    width: parent.width
                                    text: modelData.name
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    font: theme.font(16, "semibold")
                                    color: theme.colors.ink
                                }
                                Text {
                                    width: parent.width
                                    text: modelData.text
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    font: theme.font(13, "regular")
                                    color: theme.colors.inkSecondary
                                }
                            }
                        }
                        // The two chips wrap rather than run past a narrow card.
                        Flow {
                            width: body.width
                            spacing: 6
                            Chip { objectName: "status"; text: modelData.status.text; bg: modelData.status.fill; fg: modelData.status.ink; size: 12 }
                            Chip { objectName: "need"; text: modelData.need.text; bg: modelData.need.fill; fg: modelData.need.ink; size: 12 }
                        }
                    }
                    MouseArea { anchors.fill: parent; onClicked: helperSettings.openOptions(modelData.id) }
                }
            }
        }
    }
    Rectangle {
        id: note
        objectName: "impossibleNote"
        x: 32
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 32
        width: view.width - 64
        height: noteText.implicitHeight + 28
        radius: 16
        color: "transparent"
        border.width: 1.5
        border.color: theme.colors.dashLine
        Icon { x: 14; y: 14; width: 16; height: 16; name: "eye.slash"; color: theme.colors.ink }
        Text {
            id: noteText
            x: 40
            y: 14
            width: parent.width - 54
            wrapMode: Text.Wrap
            text: helperSettings.text("Not possible here: reading your messages, email or other apps' notifications, or the websites you visit. Your own alerts from the command line and scripts cover the rest.")
            textFormat: Text.PlainText
            font: theme.font(14, "regular")
            color: theme.colors.ink
        }
    }
}
