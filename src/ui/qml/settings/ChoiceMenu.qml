import QtQuick
import QtQuick.Templates as T
import ".."

// A pop-up choice: a pill naming the chosen option that opens the list of all of them. Each
// option is {value, label}; the owner takes the value chosen and hands it back as `selection`.
Item {
    id: menu

    property var options: []
    property var selection
    signal chosen(var value)

    readonly property var current: options.find(o => o.value === selection)

    width: 190
    height: button.implicitHeight
    Accessible.role: Accessible.ComboBox
    Accessible.description: current ? current.label : ""

    PillButton {
        id: button
        objectName: "menuButton"
        width: parent.width
        look: theme.pill("outlined", true)
        reduceMotion: theme.reduceMotion
        text: menu.current ? menu.current.label : ""
        onClicked: popup.open()
    }
    T.Popup {
        id: popup
        y: button.height + 4
        width: menu.width
        padding: 6
        background: Rectangle { radius: 12; color: theme.colors.menuFill; border.color: theme.colors.menuBorder }
        contentItem: Column {
            Repeater {
                model: menu.options
                Rectangle {
                    required property var modelData
                    objectName: "menuItem-" + modelData.value
                    width: popup.width - 12
                    height: 30
                    radius: 8
                    color: area.containsMouse ? theme.colors.selectedFill : "transparent"
                    Text {
                        x: 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: parent.modelData.label
                        textFormat: Text.PlainText
                        font: theme.font(13, parent.modelData.value === menu.selection ? "semibold" : "regular")
                        color: theme.colors.ink
                    }
                    MouseArea {
                        id: area
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: {
                            popup.close()
                            menu.chosen(parent.modelData.value)
                        }
                    }
                }
            }
        }
    }
}
