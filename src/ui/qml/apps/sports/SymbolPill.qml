import QtQuick
import Kobble.Enums
import "../../panel"

// A compact pill of the application's look with a symbol before its title: "Follow" with a plus,
// "Following" with a check mark. A press dims and shrinks it, unless the desktop asks for less
// motion.
Rectangle {
    id: pill

    property string kind: "outlined"
    property string text
    property string symbol
    signal clicked()

    readonly property var look: theme.pill(kind, true)

    implicitWidth: row.implicitWidth + 2 * look.horizontalInset
    implicitHeight: look.minimumHeight
    width: implicitWidth
    height: implicitHeight
    radius: height / 2
    color: look.fill
    border.width: look.borderWidth
    border.color: look.border
    opacity: press.pressed ? look.pressedOpacity : 1
    scale: press.pressed && !theme.reduceMotion ? look.pressedScale : 1
    Accessible.role: Role.Button
    Accessible.name: text
    Accessible.onPressAction: pill.clicked()

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 5
        Icon {
            visible: pill.symbol !== ""
            anchors.verticalCenter: parent.verticalCenter
            width: 11
            height: 11
            name: pill.symbol
            weight: "bold"
            color: pill.look.label
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: pill.text
            textFormat: Text.PlainText
            font: pill.look.font
            color: pill.look.label
        }
    }
    TapHandler { id: press; onTapped: pill.clicked() }
}
