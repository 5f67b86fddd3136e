import QtQuick

// A pet as the phones draw it (PhonePictures): `path` is "selfie/<post id>" or
// "wallpaper/<pet id>/<mood>". It asks again with every new copy of the household.
Image {
    property string path
    property real size: 96

    width: size
    height: size
    source: path !== "" ? "image://phones/" + path + "/" + phones.revision : ""
    sourceSize: Qt.size(Math.ceil(size * Screen.devicePixelRatio), Math.ceil(size * Screen.devicePixelRatio))
    smooth: true
    cache: false
    Accessible.ignored: true
}
