import QtQuick

// A household pet's round avatar on its tinted disc, at the screen's scale.
Image {
    property string pet
    property int revision: 0
    property real size: 40

    width: size
    height: size
    source: pet !== "" ? "image://pets/" + pet + "/" + revision : ""
    sourceSize: Qt.size(Math.ceil(size * Screen.devicePixelRatio), Math.ceil(size * Screen.devicePixelRatio))
    smooth: true
    cache: false
    Accessible.ignored: true
}
