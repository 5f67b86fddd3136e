import QtQuick

// A stand-in for the panel's root view: says which app the panel shows.
Rectangle {
    radius: 14
    color: "#FBF7F2"
    Text {
        anchors.centerIn: parent
        text: routerState.panelApp === null ? "Home" : routerState.panelApp
    }
}
