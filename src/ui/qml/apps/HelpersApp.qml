import QtQuick
import "../helpers"

// The helpers app: the hub, or the one inner page the router names (a tile's helpers, the recent
// messages, how alerts are delivered, files and the computer). The hub comes back fresh: an
// empty search and no banner.
Item {
    id: app

    readonly property var inner: { panel.revision; return panel.inner("helpers") }
    readonly property string kind: inner.kind || "hub"

    objectName: "helpersApp"
    implicitHeight: page.item ? page.item.implicitHeight : 0

    // The header's chips count the helpers on: a change made here redraws them.
    Connections {
        target: helpersApp
        function onChanged() { panel.refresh() }
    }

    Loader {
        id: page
        width: app.width
        sourceComponent: app.kind === "tile" ? tileScreen
                       : app.kind === "recent" ? recent
                       : app.kind === "delivery" ? delivery
                       : app.kind === "files" ? files
                       : hub
    }
    Component { id: hub; HelpersHub {} }
    Component { id: tileScreen; HelperTileScreen { tile: app.inner.tile } }
    Component { id: recent; HelpersRecent {} }
    Component { id: delivery; HelperDeliverySettings {} }
    Component { id: files; HelpersFiles {} }
}
