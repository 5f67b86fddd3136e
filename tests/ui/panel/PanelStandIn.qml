import QtQuick

// A stand-in for the panel's root view: says which app the panel shows, and counts how often it
// was asked to read the models again.
Rectangle {
    property int freshened: 0

    function freshen() { ++freshened }
    Component.onCompleted: freshen()

    radius: 14
    color: "#FBF7F2"
    Text {
        anchors.centerIn: parent
        text: routerState.panelApp ?? "Home"
    }
}
