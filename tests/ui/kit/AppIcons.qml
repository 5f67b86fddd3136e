import QtQuick
import "qrc:/kobble/qml/panel/apps"

// Two app icons on the panel's surface, their tints as the test sets them.
Rectangle {
    width: 160
    height: 80
    color: theme.colors.surface

    property alias firstTint: first.tint
    property alias secondTint: second.tint

    AppIcon { id: first; objectName: "first"; x: 12; y: 12; tint: "#E5484D" }
    AppIcon { id: second; objectName: "second"; x: 84; y: 12; tint: "#3E63DD" }
}
