import QtQuick

// A stand-in for the application's views: shows what the router handed it.
Rectangle {
    id: view
    property var pet: null
    property var message: null
    property var tab: null
    color: "#F6F1EA"

    Column {
        anchors.centerIn: parent
        spacing: 8
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Settings tab: " + routerState.settingsTab
            font.pixelSize: 22
            color: "#3A2E26"
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: view.pet === null ? "No pet" : "Pet " + view.pet
            font.pixelSize: 14
            color: "#7A6A5E"
        }
    }
}
