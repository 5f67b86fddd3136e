import QtQuick
import Kobble.Enums
import "../../kit"

// A small capsule badge in a tone's colour with white upper-case text, and a pulsing dot for
// something live.
Rectangle {
    id: badge

    property string text
    property color tone: "#4A5568"
    property bool pulsing: false

    implicitWidth: row.implicitWidth + (pulsing ? 12 : 16)
    implicitHeight: row.implicitHeight + 6
    width: implicitWidth
    height: implicitHeight
    radius: height / 2
    color: tone
    Accessible.role: Role.StaticText
    Accessible.name: text

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        Item {
            visible: badge.pulsing
            width: 10
            height: 10
            anchors.verticalCenter: parent.verticalCenter
            PulseDot { anchors.centerIn: parent; color: "white"; size: 4.5 }
        }
        Text {
            text: badge.text
            textFormat: Text.PlainText
            color: "white"
            font: {
                const f = theme.font(11, "bold", 0.5)
                f.capitalization = Font.AllUppercase
                return f
            }
        }
    }
}
