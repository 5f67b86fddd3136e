import QtQuick
import Kobble.Enums
import "../../kit"
import "../.."

// Each section as a folder of its first four icons; an open folder shows all its tiles. Which
// folder is open lasts as long as the layout is shown.
Column {
    id: folders

    signal pinAsked(var info, point at)
    property string open: ""
    readonly property var sections: { panel.revision; return panel.sections() }

    spacing: 8

    AppSectionTitle { visible: folders.open === ""; text: panel.text("Categories") }
    Grid {
        visible: folders.open === ""
        width: parent.width
        columns: 5
        columnSpacing: 6
        rowSpacing: 14
        Repeater {
            model: folders.sections
            Item {
                id: folder
                required property var modelData
                readonly property var tiles: { panel.revision; return panel.tiles(modelData.id).slice(0, 4) }
                objectName: "folder-" + modelData.id
                width: (folders.width - 4 * 6) / 5
                height: folderColumn.implicitHeight
                Accessible.role: Role.Button
                Accessible.name: modelData.title
                activeFocusOnTab: true
                Keys.onSpacePressed: folders.open = modelData.id
                Keys.onReturnPressed: folders.open = modelData.id
                Keys.onEnterPressed: folders.open = modelData.id
                Accessible.focusable: true
                Accessible.onPressAction: folders.open = modelData.id
                FocusRing { radius: 12 }

                Column {
                    id: folderColumn
                    width: parent.width
                    spacing: 6
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 66
                        height: 66
                        radius: 16
                        color: theme.colors.segmentTrack
                        Grid {
                            x: 7
                            y: 7
                            columns: 2
                            spacing: 4
                            Repeater {
                                model: folder.tiles
                                AppIcon {
                                    required property var modelData
                                    size: 22
                                    symbol: modelData.symbol
                                    tint: folder.modelData.tint
                                    fallback: modelData.title
                                }
                            }
                        }
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: folder.modelData.title
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        color: theme.colors.ink
                        font: theme.font(11, "medium")
                    }
                }
                MouseArea { anchors.fill: parent; onClicked: folders.open = folder.modelData.id }
            }
        }
    }

    Column {
        visible: folders.open !== ""
        width: parent.width
        spacing: 12
        PillButton {
            reduceMotion: theme.reduceMotion
            look: theme.pill("quiet", true)
            text: "‹ " + panel.text("Categories")
            onClicked: folders.open = ""
        }
        Text {
            text: { const s = folders.sections.find(x => x.id === folders.open); return s ? s.title : "" }
            textFormat: Text.PlainText
            color: theme.colors.ink
            font: theme.font(16, "semibold")
            Accessible.role: Role.Heading
        }
        TileGrid {
            width: parent.width
            tiles: { panel.revision; return folders.open === "" ? [] : panel.tiles(folders.open) }
            onPinAsked: (info, at) => folders.pinAsked(info, at)
        }
    }
}
