import QtQuick
import Kobble.Enums
import QtQuick.Templates as T

// The desk's menu pill: its title on one line in an ink capsule, opening a list of its options.
// An option is {value, label, disabled}, or a section heading {header: true, label}; choosing one
// tells `chosen`, and the pill itself keeps nothing.
Item {
    id: menu

    property string title
    property var options: []
    property string accessibleName
    // A pill as narrow as the one symbol it holds: no sides beside it, the symbol in its middle.
    property bool symbol: false
    signal chosen(var value)

    // Below the pill where the window has room for the list, else above it, else as high as the
    // window lets it start.
    function openingY() {
        const below = pill.height + 4
        if (!menu.Window.window) return below
        const tall = popup.implicitHeight
        const top = menu.mapToItem(null, 0, 0).y
        if (top + below + tall <= menu.Window.height - 8) return below
        if (top - tall - 4 >= 8) return -(tall + 4)
        return 8 - top
    }

    // At the pill's leading edge, moved in as far as the window's edge asks.
    function openingX() {
        if (!menu.Window.window) return 0
        const left = menu.mapToItem(null, 0, 0).x
        return Math.max(8 - left, Math.min(0, menu.Window.width - 8 - popup.width - left))
    }

    // Closing the list takes its rows away, so the menu, not the row, closes it and tells.
    function choose(value) {
        popup.close()
        chosen(value)
    }

    implicitWidth: Math.min(pill.implicitWidth, 260)
    implicitHeight: 32
    Accessible.role: Role.ComboBox
    Accessible.name: accessibleName
    Accessible.description: title

    T.AbstractButton {
        id: pill
        objectName: menu.objectName + "Pill"
        anchors.fill: parent
        implicitWidth: label.implicitWidth + 24
        enabled: menu.enabled
        opacity: enabled ? 1 : 0.45
        background: Rectangle { radius: height / 2; color: "transparent"; border.width: 2; border.color: theme.colors.ink }
        contentItem: Text {
            id: label
            leftPadding: menu.symbol ? 0 : 12
            rightPadding: menu.symbol ? 0 : 12
            horizontalAlignment: menu.symbol ? Text.AlignHCenter : Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            text: menu.title
            textFormat: Text.PlainText
            font: theme.font(14, "semibold")
            color: theme.colors.ink
        }
        onClicked: {
            popup.x = menu.openingX()
            popup.y = menu.openingY()
            popup.open()
        }
    }
    T.Popup {
        id: popup
        width: Math.max(menu.width, 220)
        // From the options alone: the rows are made only while the list is open, and its place
        // is chosen before it opens.
        implicitHeight: Math.min(menu.options.length * 30, 360) + 12
        padding: 6
        background: Rectangle { radius: 12; color: theme.colors.menuFill; border.color: theme.colors.menuBorder }
        contentItem: Flickable {
            contentHeight: rows.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: rows
                Repeater {
                    // A desk holds a score of menus, most of them never opened: their rows would
                    // cost the desk's first frame and every change of its lines.
                    model: popup.visible ? menu.options : []
                    Rectangle {
                        required property var modelData
                        required property int index
                        objectName: modelData.header ? "" : menu.objectName + "-" + modelData.value
                        width: popup.width - 12
                        height: 30
                        radius: 8
                        readonly property bool choosable: !modelData.header && !modelData.disabled
                        Accessible.role: modelData.header ? Role.Heading : Role.MenuItem
                        Accessible.name: modelData.label
                        Accessible.onPressAction: if (choosable) menu.choose(modelData.value)
                        color: choosable && area.containsMouse ? theme.colors.selectedFill : "transparent"
                        Text {
                            x: 8
                            width: parent.width - 16
                            anchors.verticalCenter: parent.verticalCenter
                            elide: Text.ElideRight
                            text: parent.modelData.label
                            textFormat: Text.PlainText
                            font: theme.font(parent.modelData.header ? 11 : 13, parent.modelData.header ? "semibold" : "regular")
                            color: parent.modelData.header ? theme.colors.inkSecondary
                                 : parent.modelData.disabled ? theme.colors.inkTertiary : theme.colors.ink
                        }
                        MouseArea {
                            id: area
                            anchors.fill: parent
                            enabled: parent.choosable
                            hoverEnabled: true
                            onClicked: menu.choose(parent.modelData.value)
                        }
                    }
                }
            }
        }
    }
}
