import QtQuick
import Kobble.Enums
import ".."
import "../kit"
import "../panel"
import "../panel/apps"

// The pets app: the roster of the household's pets, then the pets away, today's visitors and
// the comfort pet's card.
Column {
    id: app

    readonly property var roster: { zida.revision; return zida.roster() }
    readonly property real cellWidth: (width - 4 * 8) / 5

    objectName: "zidaApp"
    spacing: 16

    Column { // the roster
        width: parent.width
        spacing: 10
        Row {
            width: parent.width
            spacing: 8
            AppSectionTitle { width: implicitWidth; text: panel.text("Your pets") }
            Text {
                objectName: "outCount"
                anchors.verticalCenter: parent.verticalCenter
                text: app.roster.header || ""
                textFormat: Text.PlainText
                color: theme.colors.inkSecondary
                font: theme.font(12, "regular")
            }
        }
        Grid {
            objectName: "roster"
            columns: 5
            columnSpacing: 8
            rowSpacing: 8
            Repeater {
                model: app.roster.cells || []
                RosterCell { required property var modelData; pet: modelData; width: app.cellWidth }
            }
            Item {
                objectName: "adoptCell"
                visible: app.roster.adopt === true
                width: app.cellWidth
                height: Math.max(82, adoptStack.implicitHeight + 16)
                Accessible.role: Role.Button
                Accessible.name: panel.text("Adopt a pet")
                Accessible.onPressAction: zida.adopt()
                Accessible.focusable: true
                activeFocusOnTab: visible
                Keys.onSpacePressed: zida.adopt()
                Keys.onReturnPressed: zida.adopt()
                Keys.onEnterPressed: zida.adopt()
                FocusRing { radius: 13 }
                DashedBox { anchors.fill: parent; ink: theme.colors.primary }
                Column {
                    id: adoptStack
                    anchors.centerIn: parent
                    spacing: 4
                    Icon { anchors.horizontalCenter: parent.horizontalCenter; width: 20; height: 20; name: "plus"; color: theme.colors.primary; weight: "bold" }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: panel.text("Adopt")
                        textFormat: Text.PlainText
                        color: theme.colors.ink
                        font: theme.font(12, "semibold")
                    }
                }
                MouseArea { anchors.fill: parent; cursorShape: Enums.PointingHandCursor; onClicked: zida.adopt() }
            }
            Repeater {
                model: app.roster.notFound || 0
                Item {
                    objectName: "notFound"
                    width: app.cellWidth
                    height: Math.max(82, missing.implicitHeight + 16)
                    Accessible.role: Role.StaticText
                    Accessible.name: panel.text("Not found yet")
                    DashedBox { anchors.fill: parent }
                    Column {
                        id: missing
                        anchors.centerIn: parent
                        width: parent.width - 8
                        spacing: 2
                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: "?"
                            textFormat: Text.PlainText
                            color: "#C9C3D3"
                            font: theme.font(26, "semibold")
                        }
                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            text: panel.text("Not found yet")
                            textFormat: Text.PlainText
                            color: theme.colors.inkSecondary
                            font: theme.font(11, "regular")
                        }
                    }
                }
            }
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            text: panel.text("Click a pet to bring it out or send it home. Right-click for its profile.")
            textFormat: Text.PlainText
            color: theme.colors.inkSecondary
            font: theme.font(12, "regular")
        }
    }
    AwayNow { width: parent.width }
    VacationList { width: parent.width }
    VisitorSection { width: parent.width }
    ComfortCard { width: parent.width }
}
