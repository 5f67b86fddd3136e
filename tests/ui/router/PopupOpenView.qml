import QtQuick
import QtQuick.Templates as T

// A view with a menu open over it, as the import list of the settings' backups opens.
Rectangle {
    color: "#F6F1EA"
    T.Popup {
        objectName: "openMenu"
        visible: true
        width: 200
        height: 100
        contentItem: Rectangle { color: "#FFFFFF" }
    }
}
