import QtQuick
import Kobble.Enums
import QtQuick.Templates as T
import "../../panel"

// A capsule showing the current league; a click opens the league picker below it, and a pick
// writes the league and closes it.
Rectangle {
    id: menu

    property string league
    signal picked(string code)

    readonly property var info: { sports.revision; return sports.league(menu.league) }

    objectName: "leagueMenu"
    implicitWidth: row.implicitWidth + 28
    implicitHeight: 36
    width: implicitWidth
    height: implicitHeight
    radius: height / 2
    color: theme.colors.surface
    border.width: 2
    border.color: theme.colors.line
    Accessible.role: Role.Button
    Accessible.name: panel.text("League")
    Accessible.description: panel.text("Opens the leagues, grouped by country and region, with a search")
    Accessible.onPressAction: popup.open()

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8
        Icon { anchors.verticalCenter: parent.verticalCenter; width: 13; height: 13; name: menu.info.symbol }
        Text {
            objectName: "leagueName"
            anchors.verticalCenter: parent.verticalCenter
            text: menu.info.name
            textFormat: Text.PlainText
            maximumLineCount: 1
            font: theme.font(14, "semibold")
            color: theme.colors.ink
        }
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            width: 10
            height: 10
            name: "chevron.up.chevron.down"
            weight: "bold"
            color: theme.colors.inkSecondary
        }
    }
    TapHandler { onTapped: popup.opened ? popup.close() : popup.open() }

    T.Popup {
        id: popup
        y: menu.height + 6
        width: 320
        height: 400
        // Kept inside the panel: above the button when there is no room below it.
        margins: 8
        padding: 0
        focus: true
        modal: false
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent
        background: Rectangle {
            radius: 12
            color: theme.colors.surface
            border.width: 1
            border.color: theme.colors.line
        }
        contentItem: Loader {
            active: popup.opened
            sourceComponent: LeaguePickerPanel {
                selected: menu.league
                onPick: (code) => {
                    menu.picked(code)
                    popup.close()
                }
            }
        }
    }
}
