import QtQuick

// A pet drawn sitting, at the screen's scale: `key` is a pet's id, or "look/<kind>/<fur>/<mood>"
// for a plain look. `revision` makes it ask again when the pet may have changed.
Image {
    property string key
    property int revision: 0
    property real size: 46

    width: size
    height: size
    source: key !== "" ? "image://portraits/" + key + "/" + revision : ""
    sourceSize: Qt.size(Math.ceil(size * Screen.devicePixelRatio), Math.ceil(size * Screen.devicePixelRatio))
    smooth: true
    cache: false
    Accessible.ignored: true
}
