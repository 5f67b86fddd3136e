import QtQuick
import Kobble.Enums
import ".."
import "../kit"
import "../panel"
import "../panel/apps"
import "../settings"

// The helpers app's first page: a search over every helper, or the set-up card, the tiles of
// helpers, the app's other screens and the way into the catalogue. The search follows every key.
Column {
    id: hub

    property string query: ""
    property var outcome: null
    readonly property var page: { helpersApp.revision; helperSettings.revision; return helpersApp.hub(hub.query) }

    objectName: "helpersHub"
    width: parent ? parent.width : 0
    spacing: 14

    ActionOutcomeBanner {
        objectName: "hubBanner"
        width: hub.width
        visible: hub.outcome !== null
        outcome: hub.outcome
        onDismissed: hub.outcome = null
    }

    Rectangle {
        objectName: "searchField"
        width: hub.width
        height: 36
        radius: 12
        color: theme.colors.softFill
        border.width: 2
        border.color: search.activeFocus ? theme.colors.ink : "transparent"
        Icon {
            id: glass
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            name: "magnifyingglass"
            color: theme.colors.inkSecondary
        }
        TextInput {
            id: search
            objectName: "searchInput"
            anchors.left: glass.right
            anchors.leftMargin: 8
            anchors.right: clear.visible ? clear.left : parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            clip: true
            text: hub.query
            onTextEdited: hub.query = text
            font: theme.font(14, "regular")
            color: theme.colors.ink
            selectByMouse: true
            Accessible.role: Role.EditableText
            Accessible.name: panel.text("Search helpers")
            Text {
                anchors.fill: parent
                visible: search.text === ""
                text: panel.text("Search all {n} helpers", {n: hub.page.available})
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: search.font
                color: theme.colors.inkSecondary
            }
        }
        Icon {
            id: clear
            objectName: "clearSearch"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            visible: hub.query !== ""
            name: "xmark.circle.fill"
            color: theme.colors.inkSecondary
            Accessible.role: Role.Button
            Accessible.name: panel.text("Clear the search")
            Accessible.onPressAction: hub.query = ""
            MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: hub.query = "" }
        }
    }

    // The search's results, in the catalogue's order.
    Column {
        objectName: "results"
        visible: hub.page.searching
        width: hub.width
        spacing: 8
        AppSectionTitle {
            objectName: "resultsTitle"
            width: hub.width
            text: panel.text("Results")
            trailing: panel.text("{n, plural, one {# helper} other {# helpers}}", {n: hub.page.results.length})
        }
        Text {
            objectName: "noMatch"
            visible: hub.page.results.length === 0
            width: hub.width
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            text: panel.text("No helper matches \"{query}\". Try a word like battery, meeting or build.", {query: hub.query})
            textFormat: Text.PlainText
            font: theme.font(13, "regular")
            color: theme.colors.inkSecondary
        }
        Rectangle {
            visible: hub.page.results.length > 0
            width: hub.width
            height: matches.implicitHeight
            radius: 16
            color: theme.colors.surface
            border.width: 2
            border.color: theme.colors.line
            Column {
                id: matches
                width: parent.width
                Repeater {
                    model: hub.page.searching ? hub.page.results : []
                    delegate: Column {
                        required property var modelData
                        required property int index
                        objectName: "result:" + modelData.id
                        width: matches.width
                        Divider { visible: index > 0 }
                        HelperRow { helper: modelData.id }
                        Text {
                            objectName: "inTile"
                            x: LayoutMirroring.enabled ? parent.width - width - 70 : 70
                            bottomPadding: 6
                            text: panel.text("In {tile}", {tile: modelData.tileTitle})
                            textFormat: Text.PlainText
                            font: theme.font(11, "semibold")
                            color: theme.colors.link
                            Accessible.role: Role.Link
                            Accessible.name: text
                            Accessible.onPressAction: helpersApp.openScreen("tile", modelData.tile)
                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Enums.PointingHandCursor
                                onClicked: helpersApp.openScreen("tile", modelData.tile)
                            }
                        }
                    }
                }
            }
        }
    }

    HelperSetupCard {
        objectName: "setupCard"
        visible: !hub.page.searching
        width: hub.width
        onOutcomeChanged: if (outcome) hub.outcome = outcome
    }

    Column {
        objectName: "tiles"
        visible: !hub.page.searching
        width: hub.width
        spacing: 8
        AppSectionTitle {
            width: hub.width
            text: panel.text("Helpers")
            trailing: panel.text("{n} in all", {n: hub.page.available})
        }
        Grid {
            columns: 2
            columnSpacing: 10
            rowSpacing: 10
            Repeater {
                model: hub.page.tiles
                delegate: HelperTileCard {
                    required property var modelData
                    width: (hub.width - 10) / 2
                    tile: modelData
                }
            }
        }
    }

    // The app's other screens.
    Rectangle {
        objectName: "moreScreens"
        visible: !hub.page.searching
        width: hub.width
        height: more.implicitHeight
        radius: 16
        color: theme.colors.surface
        border.width: 2
        border.color: theme.colors.line
        Column {
            id: more
            width: parent.width
            Repeater {
                model: [
                    {screen: "recent", symbol: "clock", title: panel.text("Recent"),
                     detail: panel.text("The last messages your pets brought, as text")},
                    {screen: "delivery", symbol: "bell.badge", title: panel.text("How they tell you"),
                     detail: panel.text("Peek, walk in or run in, quiet times and your own alerts")},
                    {screen: "files", symbol: "tray.full.fill", title: panel.text("Files and your computer"),
                     detail: panel.text("Fetch downloads and screenshots, sit up with the computer")}
                ].filter(row => row.screen !== "recent" || hub.page.hasRecent)
                delegate: Column {
                    required property var modelData
                    required property int index
                    width: more.width
                    Divider { visible: index > 0 }
                    Item {
                        objectName: "screen:" + modelData.screen
                        width: more.width
                        height: screenRow.implicitHeight + 20
                        Accessible.role: Role.Button
                        Accessible.name: modelData.title + ". " + modelData.detail
                        Accessible.onPressAction: helpersApp.openScreen(modelData.screen)
                        Row {
                            id: screenRow
                            x: 14
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 28
                            spacing: 12
                            AppIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                size: 32
                                symbol: modelData.symbol
                                tint: "#5B4BDB"
                            }
                            Column {
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - 32 - 12 - 12 - 20
                                spacing: 1
                                Text {
                                    width: parent.width
                                    horizontalAlignment: Text.AlignLeft
                                    text: modelData.title
                                    textFormat: Text.PlainText
                                    font: theme.font(14, "semibold")
                                    color: theme.colors.ink
                                }
                                Text {
                                    width: parent.width
                                    horizontalAlignment: Text.AlignLeft
                                    wrapMode: Text.Wrap
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                    text: modelData.detail
                                    textFormat: Text.PlainText
                                    font: theme.font(12, "regular")
                                    color: theme.colors.inkSecondary
                                }
                            }
                            Icon {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 12
                                height: 12
                                name: LayoutMirroring.enabled ? "chevron.left" : "chevron.right"
                                weight: "semibold"
                                color: theme.colors.inkSecondary
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Enums.PointingHandCursor
                            onClicked: helpersApp.openScreen(modelData.screen)
                        }
                    }
                }
            }
        }
    }

    Text {
        objectName: "browseAll"
        visible: !hub.page.searching
        text: panel.text("Browse all {n} helpers", {n: hub.page.available})
        textFormat: Text.PlainText
        font: theme.font(13, "semibold")
        color: theme.colors.link
        Accessible.role: Role.Link
        Accessible.name: text
        Accessible.description: panel.text("Opens the helper ideas window, with what each one needs")
        Accessible.onPressAction: helpersApp.openCatalog()
        MouseArea {
            id: browse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Enums.PointingHandCursor
            onClicked: helpersApp.openCatalog()
        }
        ToolTipText {
            text: panel.text("Opens the helper ideas window, with what each one needs")
            shown: browse.containsMouse
        }
    }
}
