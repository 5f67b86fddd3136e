import QtQuick
import "../social"
import "../settings"

// The Nearby app: LAN Mode's section and, under a divider, look around, for a household that joined
// Friends (meeting people nearby uses its Friends identity), else the way to Friends.
Column {
    id: app

    readonly property bool joined: { nearbyScreen.revision; return nearbyScreen.page().canSwitch === true }

    objectName: "nearbyApp"
    width: parent ? parent.width : 380
    spacing: 16

    FriendsNeedsSetup {
        objectName: "nearbySetup"
        visible: !app.joined
        width: parent.width
        what: panel.text("Nearby uses your Friends identity. Join Friends first.")
    }
    Loader {
        width: parent.width
        // Made afresh whenever the household joins: the section's state starts anew.
        active: app.joined
        visible: active
        sourceComponent: NearbySection {}
    }
    Divider {
        visible: app.joined
    }
    Loader {
        width: parent.width
        active: app.joined
        visible: active
        sourceComponent: LookAroundSection {}
    }
}
