import QtQuick
import Kobble.Enums
import "../kit"

// A chip that opens a menu of choices: its symbol, its text and an up-down mark; the current
// choice carries the check mark.
Rectangle {
    id: chip

    property string symbol
    property string title
    property string label     // the menu's name, for screen readers
    property string current   // the current choice's long label
    property var choices: []  // {id, label}
    property string chosen
    property bool chevron: true
    signal picked(string id)
    signal clicked()

    implicitWidth: row.implicitWidth + 24
    width: implicitWidth
    height: 32
    radius: height / 2
    color: theme.colors.surface
    border.color: theme.colors.line
    border.width: 1.5
    Accessible.role: chevron ? Role.ButtonMenu : Role.Button
    Accessible.name: label
    Accessible.description: current
    Accessible.focusable: true
    Accessible.onPressAction: press()

    function press() {
        if (chevron) menu.open()
        else clicked()
    }
    activeFocusOnTab: true
    Keys.onSpacePressed: press()
    Keys.onReturnPressed: press()
    Keys.onEnterPressed: press()
    FocusRing { radius: chip.radius + 3 }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Icon { anchors.verticalCenter: parent.verticalCenter; width: 11; height: 11; name: chip.symbol; fallback: chip.title }
        Text { text: chip.title; textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(13, "semibold") }
        Icon {
            visible: chip.chevron
            anchors.verticalCenter: parent.verticalCenter
            width: 9
            height: 9
            name: "chevron.up.chevron.down"
            weight: "bold"
            color: theme.colors.inkSecondary
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: chip.press()
    }
    MenuPopup {
        id: menu
        y: chip.height
        entries: chip.choices.map(c => ({label: c.label, key: c.id, checked: c.id === chip.chosen}))
        onChosen: key => chip.picked(key)
    }
}
