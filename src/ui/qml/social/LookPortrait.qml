import QtQuick

// A look-around pet sitting happy, drawn from the look its person sent; screen readers skip it.
Image {
    property string portrait
    property int size: 30

    width: size
    height: size
    source: portrait ? "image://portraits/" + portrait : ""
    sourceSize: Qt.size(size * 2, size * 2)
    Accessible.ignored: true
}
