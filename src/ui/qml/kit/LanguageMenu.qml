import QtQuick
import Kobble.Enums
import ".."
import "../panel"

// The compact globe menu of the interface language. Choosing a language stores it and starts
// Kobble again at once; the owner passes `items` ({value, label, enabled} or {divider}) and the
// title, and acts on `chosen`. Opened from the keyboard, its first row takes the focus: Up and
// Down walk the rows, Return or Space chooses, Escape closes it, and the focus goes back to the pill.
Item {
    id: menu

    property string title
    property var items: []
    property string label
    // Below the button where the menu sits high in its window; above it in a bottom bar.
    property bool opensDown: false
    signal chosen(string code)

    // Whether the keyboard opened it, and the first row that can be chosen.
    property bool keyed: false
    readonly property int firstUsable: items.findIndex(i => !i.divider && i.enabled !== false)
    function openList() {
        keyed = button.visualFocus
        popup.open()
    }
    function choose(value) {
        popup.close()
        chosen(value)
    }

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight
    Accessible.role: Role.ComboBox
    Accessible.name: label

    PillButton {
        id: button
        objectName: "languageButton"
        look: theme.pill("quiet", true)
        reduceMotion: theme.reduceMotion
        // The globe stands at the start of the line: on the right where the layout is mirrored.
        leftPadding: look.horizontalInset + (LayoutMirroring.enabled ? 0 : 20)
        rightPadding: look.horizontalInset + (LayoutMirroring.enabled ? 20 : 0)
        text: menu.title
        onClicked: menu.openList()
        Icon {
            name: "globe"
            width: 15; height: 15
            // The pill's own ink: a quiet pill stays pale in the dark look.
            color: button.look.label
            anchors { left: parent.left; leftMargin: button.look.horizontalInset; verticalCenter: parent.verticalCenter }
        }
    }
    Floating {
        id: popup
        y: menu.opensDown ? button.height + 4 : -implicitHeight - 4
        width: 220
        padding: 6
        onOpenedChanged: if (!opened && menu.keyed) button.forceActiveFocus(Enums.PopupFocusReason)
        background: Rectangle { radius: 12; color: theme.colors.menuFill; border.color: theme.colors.menuBorder }
        // Its rows are made as it opens: each language's own name in its own script would
        // otherwise bring that script's font (the CJK collection alone some 3 MB) with the window.
        contentItem: Loader {
            active: popup.visible
            sourceComponent: Column {
                Repeater {
                    model: menu.items
                    Item {
                        required property var modelData
                        required property int index
                        width: popup.width - 12
                        height: modelData.divider ? 9 : 28
                        Rectangle { visible: !!parent.modelData.divider; anchors.centerIn: parent; width: parent.width; height: 1; color: theme.colors.line }
                        Rectangle {
                            visible: !parent.modelData.divider
                            objectName: "languageItem-" + (parent.modelData.value === "" ? "system" : parent.modelData.value)
                            anchors.fill: parent
                            radius: 8
                            opacity: parent.modelData.enabled === false ? 0.45 : 1
                            color: area.containsMouse || activeFocus ? theme.colors.selectedFill : "transparent"
                            readonly property bool usable: !parent.modelData.divider && parent.modelData.enabled !== false
                            // Read first: closing takes the rows away.
                            function pick() { menu.choose(parent.modelData.value) }
                            // The next row that can be chosen along `forward`, or none.
                            function step(forward) {
                                const next = nextItemInFocusChain(forward)
                                if (next && next.objectName.startsWith("languageItem-")) next.forceActiveFocus(Enums.TabFocusReason)
                            }
                            activeFocusOnTab: usable
                            Component.onCompleted: if (menu.keyed && parent.index === menu.firstUsable) forceActiveFocus(Enums.PopupFocusReason)
                            // Return is the row's, before any shortcut of the window's.
                            Keys.onShortcutOverride: (event) => event.accepted = event.key === Enums.Key_Return || event.key === Enums.Key_Enter
                            Keys.onUpPressed: step(false)
                            Keys.onDownPressed: step(true)
                            Keys.onSpacePressed: pick()
                            Keys.onReturnPressed: pick()
                            Keys.onEnterPressed: pick()
                            Keys.onEscapePressed: popup.close()
                            Accessible.role: Role.MenuItem
                            Accessible.name: parent.modelData.label || ""
                            Accessible.onPressAction: if (usable) pick()
                            Text {
                                x: 8
                                anchors.verticalCenter: parent.verticalCenter
                                text: parent.parent.modelData.label || ""
                                textFormat: Text.PlainText
                                font: theme.font(13, "regular")
                                color: theme.colors.ink
                            }
                            MouseArea {
                                id: area
                                anchors.fill: parent
                                hoverEnabled: true
                                enabled: parent.parent.modelData.enabled !== false
                                onClicked: parent.pick()
                            }
                        }
                    }
                }
            }
        }
    }
}
