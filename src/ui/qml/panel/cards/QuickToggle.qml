import QtQuick
import Kobble.Enums
import ".."
import "../../kit"

// A chip that flips a setting: a check mark and semibold text while on, its own symbol while off;
// dimmed when the card disables it.
Rectangle {
    id: chip

    property string symbol
    property string title
    property bool checked: false
    signal toggled(bool checked)

    implicitWidth: row.implicitWidth + 24
    height: 32
    width: implicitWidth
    radius: height / 2
    color: checked ? theme.colors.selectedFill : theme.colors.surface
    border.color: checked ? theme.colors.ink : theme.colors.line
    border.width: checked ? 2 : 1.5
    opacity: enabled ? 1 : 0.45
    Accessible.role: Role.CheckBox
    Accessible.name: title
    Accessible.checked: checked
    Accessible.description: panel.text(checked ? "On" : "Off")
    Accessible.focusable: true
    Accessible.onToggleAction: toggled(!checked)
    Accessible.onPressAction: toggled(!checked)

    activeFocusOnTab: enabled
    Keys.onSpacePressed: toggled(!checked)
    Keys.onReturnPressed: toggled(!checked)
    Keys.onEnterPressed: toggled(!checked)
    FocusRing { radius: chip.radius + 3 }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            width: 11
            height: 11
            name: chip.checked ? "checkmark" : chip.symbol
            fallback: chip.title
        }
        Text {
            text: chip.title
            textFormat: Text.PlainText
            color: theme.colors.ink
            font: theme.font(13, chip.checked ? "semibold" : "regular")
        }
    }
    MouseArea { anchors.fill: parent; onClicked: chip.toggled(!chip.checked) }
}
