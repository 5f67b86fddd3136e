import QtQuick
import Kobble.Enums
import Kobble.Atlas 1.0
import "../panel"
import "../atlas"

// The atlas's map: the painted world, zoomed and panned by the wheel, a touchpad, a drag, the
// keys and the buttons in its corner, with the home's and the places' pins and the friends'
// cottages over it, gathered where they crowd. Shown unless a screen reader listens
// (atlasMap.screenReaderListens); the page's list below says all the map does.
Item {
    id: mode

    // The page's entries ({key, title, subtitle, symbol, x, y, tint, pets}) and selected pin's key.
    property var rows: []
    property string selection: ""
    // A viewport handed on from the panel's map, for the atlas window to start from.
    property var handedViewport: ({})
    property bool dark: typeof theme !== "undefined" && theme !== null && theme.dark
    readonly property alias state: view
    readonly property bool hasModel: typeof atlas !== "undefined" && atlas !== null
    signal picked(string key)

    objectName: "atlasMapMode"
    clip: true
    Accessible.role: Role.Pane
    Accessible.name: hasModel ? atlas.text("Atlas map") : ""
    Accessible.description: hasModel ? atlas.text("Pinch or use two fingers to zoom and move. The zoom buttons and the arrow keys work too.") : ""

    AtlasMapState {
        id: view
        objectName: "atlasMapState"
        mapSize: Qt.size(mode.width, mode.height)
    }
    Component.onCompleted: {
        if (handedViewport && handedViewport.scale !== undefined) view.takeOver(handedViewport)
        view.shown()
    }
    Component.onDestruction: view.hidden()
    onVisibleChanged: visible ? view.shown() : view.hidden()
    onSelectionChanged: if (selection !== "") view.focusOnKey(selection)

    AtlasScenery {
        id: scenery
        objectName: "atlasScenery"
        anchors.fill: parent
        detail: view.detail
        mapScale: view.mapScale
        origin: view.origin
        dark: mode.dark
        Accessible.ignored: true
    }

    AtlasLife {
        objectName: "atlasLife"
        anchors.fill: parent
        trails: { if (!mode.hasModel) return []; atlas.revision; return atlas.trails() }
        detail: view.detail
        mapScale: view.mapScale
        origin: view.origin
        dark: mode.dark
        interacting: view.interacting
        reduceMotion: typeof theme !== "undefined" && theme !== null && theme.reduceMotion
        Accessible.ignored: true
    }

    AtlasGestures {
        id: gestures
        objectName: "atlasGestures"
        anchors.fill: parent
        state: view
        Accessible.ignored: true
    }

    Item {
        id: markers
        objectName: "atlasMarkers"
        anchors.fill: parent
        // Anew whenever the map zooms, pans or resizes.
        readonly property var shown: { view.mapScale; view.origin; view.mapSize; return view.markers(mode.rows) }

        Repeater {
            model: markers.shown
            Loader {
                id: marker
                required property var modelData
                readonly property var entry: modelData.entry || ({})
                x: Math.round(modelData.x - width / 2)
                y: Math.round(modelData.y - height / 2)
                objectName: "atlasMarker-" + modelData.id
                sourceComponent: modelData.kind === "cluster" ? clusterButton
                               : modelData.kind === "cottage" ? cottage
                               : entry.key === "home" ? home : place

                Component {
                    id: home
                    HomePin {
                        entry: marker.entry
                        selected: mode.selection === "home"
                        onActivated: mode.picked("home")
                    }
                }
                Component {
                    id: place
                    PlacePin {
                        entry: marker.entry
                        selected: mode.selection === marker.entry.key
                        showZida: view.detail === 2 || selected
                        onActivated: mode.picked(marker.entry.key)
                    }
                }
                Component {
                    id: cottage
                    CottagePin {
                        entry: marker.modelData.members[0]
                        selected: mode.selection === marker.modelData.members[0].key
                        onActivated: mode.picked(marker.modelData.members[0].key)
                    }
                }
                Component {
                    id: clusterButton
                    AtlasClusterButton {
                        count: marker.modelData.members.length
                        onActivated: clusterList.open(marker.modelData.members)
                    }
                }
            }
        }
    }

    AtlasZoomControls {
        objectName: "atlasZoomControls"
        // On the painting's right in either direction: its title stands at its top left.
        x: parent.width - width - 8
        anchors.top: parent.top
        anchors.margins: 8
        state: view
        onHome: { view.focusOn(0.5, 0.5); mode.picked("home") }
    }

    AtlasOverview {
        objectName: "atlasOverview"
        visible: view.mapScale > 1.2
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 10
        width: 104
        height: 86
        mapScale: view.mapScale
        origin: view.origin
        mapSize: view.mapSize
        ink: theme.colors.ink
        Accessible.ignored: true
    }

    AtlasClusterList {
        id: clusterList
        anchors.centerIn: parent
        onChosen: (key) => mode.picked(key)
    }

    Rectangle {
        anchors.fill: parent
        radius: 20
        color: "transparent"
        border.width: 1.5
        border.color: theme.colors.line
    }

    Item {
        id: spinner
        objectName: "atlasSpinner"
        visible: !scenery.ready
        anchors.centerIn: parent
        width: 32
        height: 32
        Accessible.role: Role.Indicator
        Accessible.name: typeof atlasMap !== "undefined" && atlasMap !== null ? atlasMap.loadingLabel : ""

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: 3
            border.color: mode.dark ? Qt.rgba(1, 1, 1, 0.25) : Qt.rgba(0.14, 0.12, 0.17, 0.18)
        }
        Rectangle {
            width: 9
            height: 9
            radius: 4.5
            x: (parent.width - width) / 2
            y: -1.5
            color: mode.dark ? Qt.rgba(1, 1, 1, 0.85) : Qt.rgba(0.14, 0.12, 0.17, 0.7)
        }
        RotationAnimator on rotation {
            running: spinner.visible
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
        }
    }
}
