import QtQuick

// The test window's view: the visitor its request named.
Rectangle {
    property var visitor: null
    color: "#F6F1EA"

    Text {
        anchors.centerIn: parent
        text: parent.visitor === null ? "" : parent.visitor
        textFormat: Text.PlainText
        font.pixelSize: 18
    }
}
