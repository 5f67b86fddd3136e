import QtQuick
import Kobble.Enums
import "../panel"

// One pet's home display, as a pop-up menu: the same as everyone, every display, or one display.
Rectangle {
    id: menu

    property string name
    property var displays: []
    property var choice: null
    signal chosen(var choice)

    // "*" roams every display whatever the household's choice; the displays follow a heading.
    readonly property var entries: [{label: panel.text("Same as everyone"), key: "", checked: choice === null || choice === undefined},
                                    {label: panel.text("Every display"), key: "*", checked: choice === "*"},
                                    {label: panel.text("Displays"), header: true}]
                                   .concat(displays.map(d => ({label: d.name, key: d.id, checked: choice === d.id})))
    readonly property var current: entries.find(e => e.checked && !e.header)

    implicitWidth: label.implicitWidth + 40
    implicitHeight: 28
    radius: 8
    color: theme.colors.surface
    border.color: theme.colors.line
    border.width: 1
    Accessible.role: Role.ButtonMenu
    Accessible.name: panel.text("Home display for {name}", {name: menu.name})
    Accessible.description: current ? current.label : ""
    activeFocusOnTab: true
    Keys.onSpacePressed: popup.open()
    Keys.onReturnPressed: popup.open()
    Keys.onEnterPressed: popup.open()
    Accessible.focusable: true
    Accessible.onPressAction: popup.open()
    FocusRing { radius: 11 }

    Text {
        id: label
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        text: menu.current ? menu.current.label : panel.text("Same as everyone")
        textFormat: Text.PlainText
        color: theme.colors.ink
        font: theme.font(13, "regular")
    }
    Icon {
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 9
        height: 9
        name: "chevron.up.chevron.down"
        color: theme.colors.inkSecondary
    }
    MouseArea { anchors.fill: parent; onClicked: popup.open() }
    MenuPopup {
        id: popup
        y: menu.height
        entries: menu.entries
        onChosen: key => menu.chosen(key === "" ? null : key)
    }
}
