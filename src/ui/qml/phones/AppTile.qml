import QtQuick
import "../panel"

// An app's tile: its symbol in white on its gradient, top to bottom.
Rectangle {
    id: appTile

    // {app, title, top, bottom, symbol}
    property var app
    property real symbolSize: 14

    radius: width * 0.26
    gradient: Gradient {
        GradientStop { position: 0; color: appTile.app ? appTile.app.top : "transparent" }
        GradientStop { position: 1; color: appTile.app ? appTile.app.bottom : "transparent" }
    }
    Accessible.ignored: true

    Icon {
        anchors.centerIn: parent
        width: appTile.symbolSize
        height: appTile.symbolSize
        name: appTile.app ? appTile.app.symbol : ""
        color: "white"
        fallback: appTile.app ? appTile.app.title : ""
    }
}
