import QtQuick
import Kobble.Enums
import ".."
import "../../kit"

// The home grid: the pinned row with its "Add" tile, the heading with the layout menu, the tiles
// in the layout the user chose, and a footnote.
Column {
    id: grid

    readonly property int revision: panel.revision
    readonly property var pinned: { revision; return panel.pinnedTiles() }
    readonly property string layout: { revision; return panel.layout }

    spacing: 14

    Column {
        width: parent.width
        spacing: 8
        AppSectionTitle { text: panel.text("Pinned") }
        TileGrid {
            objectName: "pinnedRow"
            width: parent.width
            tiles: grid.pinned
            trailing: { grid.revision; return panel.canPin ? addTile : null }
            onPinAsked: (info, at) => grid.askPin(info, at)
        }
        Text {
            width: parent.width
            text: panel.text("Right-click any tile to pin it here, for one tap.")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: theme.colors.inkSecondary
            font: theme.font(12, "regular")
        }
        Text {
            visible: grid.pinned.length >= 10
            width: parent.width
            text: panel.text("Ten pins at most. Unpin one to add another.")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: theme.colors.inkSecondary
            font: theme.font(11, "regular")
        }
    }

    Row {
        width: parent.width
        spacing: 10
        AppSectionTitle { width: implicitWidth; text: panel.text("Your tiles") }
        Item {
            id: layoutButton
            objectName: "layoutMenu"
            width: layoutFace.implicitWidth
            height: layoutFace.implicitHeight
            Accessible.role: Role.ButtonMenu
            Accessible.name: panel.text("Layout")
            Accessible.focusable: true
            Accessible.onPressAction: openMenu()
            function openMenu() {
                layoutMenu.entries = panel.layouts().map(l => ({label: l.title, key: l.id, checked: l.id === grid.layout}))
                const at = layoutButton.mapToItem(grid, 0, layoutButton.height)
                layoutMenu.x = Math.max(0, Math.min(at.x, grid.width - layoutMenu.width))
                layoutMenu.y = at.y + 4
                layoutMenu.open()
            }
            activeFocusOnTab: true
            Keys.onSpacePressed: openMenu()
            Keys.onReturnPressed: openMenu()
            Keys.onEnterPressed: openMenu()
            FocusRing { radius: 6 }
            Row {
                id: layoutFace
                topPadding: 4
                spacing: 4
                Icon { anchors.verticalCenter: layoutText.verticalCenter; width: 14; height: 14; name: "rectangle.3.group" }
                Text {
                    id: layoutText
                    text: { grid.revision; return layoutTitle(grid.layout) }
                    textFormat: Text.PlainText
                    color: theme.colors.ink
                    font: theme.font(12, "semibold")
                }
                Icon { anchors.verticalCenter: layoutText.verticalCenter; width: 9; height: 9; name: "chevron.down"; weight: "bold" }
            }
            MouseArea {
                id: layoutPress
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Enums.PointingHandCursor
                onClicked: layoutButton.openMenu()
            }
            ToolTipText { text: panel.text("Choose how your tiles are laid out"); shown: layoutPress.containsMouse }
        }
    }

    Loader {
        width: parent.width
        sourceComponent: grid.layout === "rail" ? railLayout
                       : grid.layout === "folders" ? foldersLayout
                       : grid.layout === "all" ? allLayout : tabsLayout
    }

    Text {
        width: parent.width
        text: panel.text("A dimmed tile is a helper that's off. Tap it to see what it does and turn it on.")
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        color: theme.colors.inkSecondary
        font: theme.font(11, "regular")
    }

    function layoutTitle(id) {
        const found = panel.layouts().find(l => l.id === id)
        return found ? found.title : ""
    }

    function askPin(info, at) {
        const local = grid.mapFromItem(null, at.x, at.y)
        pinMenu.entries = [{label: panel.text(info.pinned ? "Unpin from Home" : "Pin to Home"), key: info.id,
                            enabled: info.pinned || panel.canPin}]
        pinMenu.x = local.x
        pinMenu.y = local.y
        pinMenu.open()
    }

    MenuPopup { id: pinMenu; onChosen: (key) => panel.togglePin(key) }
    MenuPopup { id: layoutMenu; onChosen: (key) => panel.setLayout(key) }
    MenuPopup { id: addMenu; objectName: "addMenu"; onChosen: (key) => panel.togglePin(key) }

    Component {
        id: addTile
        Item {
            id: addButton
            objectName: "addTile"
            implicitHeight: addColumn.implicitHeight
            Accessible.role: Role.ButtonMenu
            Accessible.name: panel.text("Pin to Home")
            Accessible.focusable: true
            Accessible.onPressAction: openMenu()
            function openMenu() {
                let entries = []
                for (const section of panel.pinChoices()) {
                    entries.push({label: section.title, header: true, key: ""})
                    for (const t of section.tiles) entries.push({label: t.title, key: t.id})
                }
                addMenu.entries = entries
                const at = grid.mapFromItem(addButton, 0, addButton.height)
                addMenu.x = Math.min(at.x, grid.width - addMenu.width)
                addMenu.y = at.y + 4
                addMenu.open()
            }
            activeFocusOnTab: true
            Keys.onSpacePressed: openMenu()
            Keys.onReturnPressed: openMenu()
            Keys.onEnterPressed: openMenu()
            FocusRing { radius: 12 }
            Column {
                id: addColumn
                width: parent.width
                spacing: 6
                Canvas { // a dashed rounded square, drawn inside its edge
                    id: dashed
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 56
                    height: 56
                    readonly property color ink: theme.colors.inkSecondary
                    onInkChanged: requestPaint()
                    onPaint: {
                        const c = getContext("2d")
                        c.reset()
                        c.strokeStyle = Qt.rgba(ink.r, ink.g, ink.b, 0.55)
                        c.lineWidth = 1.5
                        c.setLineDash([5 / 1.5, 4 / 1.5]) // in line widths
                        c.roundedRect(0.75, 0.75, width - 1.5, height - 1.5, 14.75, 14.75)
                        c.stroke()
                    }
                    Icon {
                        anchors.centerIn: parent
                        width: 20
                        height: 20
                        name: "plus"
                        color: theme.colors.inkSecondary
                    }
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: panel.text("Add")
                    textFormat: Text.PlainText
                    color: theme.colors.inkSecondary
                    font: theme.font(11, "medium")
                }
            }
            ToolTipText { text: panel.text("Pin to Home"); shown: addPress.containsMouse }
            MouseArea {
                id: addPress
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Enums.PointingHandCursor
                onClicked: addButton.openMenu()
            }
        }
    }

    Component { id: tabsLayout; TabsLayout { onPinAsked: (info, at) => grid.askPin(info, at) } }
    Component { id: railLayout; RailLayout { onPinAsked: (info, at) => grid.askPin(info, at) } }
    Component { id: foldersLayout; FoldersLayout { onPinAsked: (info, at) => grid.askPin(info, at) } }
    Component {
        id: allLayout
        TileGrid {
            tiles: { grid.revision; let all = []; for (const s of panel.sections()) all = all.concat(panel.tiles(s.id)); return all }
            onPinAsked: (info, at) => grid.askPin(info, at)
        }
    }
}
