import QtQuick
import Kobble.Enums
import "../../kit"
import ".."

// A card's small close mark: an "xmark" in a 22-point frame, named for screen readers.
Item {
    id: close

    property string label
    signal clicked()

    width: 22
    height: 22
    Accessible.role: Role.Button
    Accessible.name: label
    activeFocusOnTab: true
    Keys.onSpacePressed: close.clicked()
    Keys.onReturnPressed: close.clicked()
    Keys.onEnterPressed: close.clicked()
    Accessible.focusable: true
    Accessible.onPressAction: close.clicked()
    FocusRing { radius: 11 }
    Icon {
        anchors.centerIn: parent
        width: 11
        height: 11
        name: "xmark"
        weight: "bold"
        color: theme.colors.inkSecondary
    }
    MouseArea { anchors.fill: parent; onClicked: close.clicked() }
}
