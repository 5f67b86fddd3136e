import QtQuick
import Kobble.Enums
import ".."
import "../kit"
import "../panel"
import "../atlas"

// The atlas: the home, the places pets go on vacation and the friends' cottages, found by a filter
// and a search, each row opening its card beneath it. The same page fills the atlas window (`expanded`), where it
// scrolls by itself; in the panel the panel's page scrolls it.
Flickable {
    id: app

    property bool expanded: false
    // The selected pin's key ("home", "place.pebble-lake"); empty for none.
    property string selection: ""
    property string query: ""
    property string filter: "all"
    readonly property var rows: { atlas.revision; return atlas.entries(app.filter, app.query) }

    readonly property real inset: expanded ? 20 : 0
    // The map as the atlas designs it, 540 by 450; in the window no taller than leaves the list
    // in sight beneath it.
    readonly property int mapHeight: expanded ? Math.min(Math.round(page.width * 450 / 540), Math.round(height * 0.6))
                                              : Math.round(page.width * 450 / 540)

    objectName: "atlasApp"
    width: parent ? parent.width : 380
    height: expanded && parent ? parent.height : contentHeight
    implicitHeight: contentHeight
    contentHeight: page.implicitHeight + 2 * inset
    interactive: expanded
    clip: expanded
    boundsBehavior: Flickable.StopAtBounds
    // A new filter starts from nothing selected.
    onFilterChanged: selection = ""
    // A newly chosen place starts with its first ready pet and two hours.
    onSelectionChanged: { sendChoice.pet = ""; sendChoice.hours = 2 }

    // A friend who leaves the atlas (the user went offline, say) takes its selected cottage along.
    Connections {
        target: atlas
        function onChanged() { if (app.selection !== "" && !atlas.stillListed(app.selection)) app.selection = "" }
    }

    // The place card's choices, kept by the page: its rows are made again whenever the list changes.
    QtObject {
        id: sendChoice
        property string pet: ""
        property int hours: 2
    }

    Column {
        id: page
        x: app.inset
        y: app.inset
        width: app.width - 2 * app.inset
        spacing: 10

        Row {
            width: page.width
            spacing: 8
            AtlasSearchField {
                id: search
                objectName: "atlasSearch"
                width: parent.width - (expand.visible ? expand.width + parent.spacing : 0)
                placeholder: atlas.text("Find a pet, friend or place")
                onEdited: (text) => app.query = text
            }
            HeaderButton {
                id: expand
                objectName: "atlasExpand"
                visible: !app.expanded
                symbol: "arrow.up.left.and.arrow.down.right"
                label: atlas.text("Expand Atlas")
                help: atlas.text("Expand Atlas")
                onActivated: atlas.expand(app.selection, mapSlot.item ? mapSlot.item.state.handOff() : ({}))
            }
        }
        PillSegments {
            objectName: "atlasFilter"
            width: page.width
            height: 34
            compact: true
            options: atlas.filters().map(o => ({value: o.value, label: o.label, bg: theme.colors.segmentThumb, fg: theme.colors.ink}))
            selection: app.filter
            onChosen: (value) => app.filter = value
            Accessible.name: atlas.text("Show on the map")
        }

        // The painted world above the places, unless a screen reader listens: it cannot read a
        // picture, and the list below says all the map does.
        Loader {
            id: mapSlot
            objectName: "atlasMapSlot"
            active: !atlasMap.screenReaderListens
            visible: active
            width: page.width
            height: active ? app.mapHeight : 0
            sourceComponent: AtlasMapMode {
                objectName: "atlasMap"
                width: page.width
                height: app.mapHeight
                rows: app.rows
                selection: app.selection
                // The atlas window starts where the panel's map was.
                handedViewport: app.expanded ? atlas.handedViewport() : ({})
                onPicked: (key) => app.selection = key
            }
        }

        // With nothing chosen: what the atlas is for, and a row per pet away that picks where it is.
        Column {
            objectName: "atlasInspector"
            visible: app.selection === ""
            width: page.width
            spacing: 10
            Row {
                width: page.width
                spacing: 8
                Icon { width: 18; height: 18; name: "map.fill"; color: theme.colors.ink; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    text: atlas.text("Revurovadiv")
                    textFormat: Text.PlainText
                    color: theme.colors.ink
                    font: theme.font(18, "semibold")
                }
            }
            Text {
                width: page.width
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                text: atlas.text("Choose a home or a place to see who's there.")
                textFormat: Text.PlainText
                color: theme.colors.inkSecondary
                font: theme.font(13, "regular")
            }
            Repeater {
                model: { atlas.revision; return atlas.awayRows() }
                Rectangle {
                    id: away
                    required property var modelData
                    objectName: "atlasAway-" + modelData.name
                    width: page.width
                    height: 56
                    radius: 12
                    color: theme.colors.softFill
                    Accessible.role: Role.Button
                    Accessible.name: modelData.spoken
                    Accessible.onPressAction: if (away.modelData.target !== "") app.selection = away.modelData.target
                    Avatar { id: face; anchors.left: parent.left; anchors.leftMargin: 10; anchors.verticalCenter: parent.verticalCenter; pet: away.modelData.id; revision: atlas.revision; size: 36 }
                    Column {
                        anchors.left: face.right
                        anchors.leftMargin: 10
                        anchors.right: go.left
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 3
                        Text { width: parent.width; horizontalAlignment: Text.AlignLeft; text: away.modelData.name; textFormat: Text.PlainText; elide: Text.ElideRight; color: theme.colors.ink; font: theme.font(14, "semibold") }
                        Text { width: parent.width; horizontalAlignment: Text.AlignLeft; text: away.modelData.line; textFormat: Text.PlainText; elide: Text.ElideRight; color: theme.colors.inkSecondary; font: theme.font(12, "regular") }
                    }
                    Icon { id: go; anchors.right: parent.right; anchors.rightMargin: 10; anchors.verticalCenter: parent.verticalCenter; width: 16; height: 16; name: theme.rightToLeft ? "chevron.left" : "chevron.right"; color: theme.colors.inkSecondary }
                    // A pet whose whereabouts the atlas does not know picks nothing.
                    MouseArea {
                        anchors.fill: parent
                        onClicked: if (away.modelData.target !== "") app.selection = away.modelData.target
                    }
                }
            }
        }

        Text {
            objectName: "atlasNoMatches"
            visible: app.rows.length === 0
            width: page.width
            padding: 8
            text: atlas.text("No matches")
            textFormat: Text.PlainText
            color: theme.colors.inkSecondary
            font: theme.font(14, "regular")
        }
        Repeater {
            model: app.rows
            Column {
                id: entry
                required property var modelData
                readonly property bool chosen: modelData.key === app.selection
                width: page.width
                spacing: 8
                AtlasEntryRow {
                    width: parent.width
                    entry: entry.modelData
                    chosen: entry.chosen
                    onPicked: app.selection = entry.chosen ? "" : entry.modelData.key
                }
                Loader {
                    active: entry.chosen
                    visible: active
                    width: parent.width
                    sourceComponent: AtlasCard {
                        width: entry.width
                        pin: entry.modelData.key
                        choice: sendChoice
                        onClosed: app.selection = ""
                    }
                }
            }
        }
        Row {
            spacing: 6
            Icon { width: 13; height: 13; name: "location.slash"; color: theme.colors.inkSecondary; anchors.verticalCenter: parent.verticalCenter }
            Text {
                text: atlas.text("An invented world. No real locations.")
                textFormat: Text.PlainText
                color: theme.colors.inkSecondary
                font: theme.font(11, "regular")
            }
        }
    }
}
