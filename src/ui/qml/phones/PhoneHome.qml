import QtQuick
import Kobble.Enums
import "../panel"

// The home screen's content: the clock, whose phone it is and with whom, the newest news and
// the six apps with their counters.
Column {
    id: home

    // PhonesModel.home()
    property var screen

    spacing: 18

    Column {
        objectName: "homeHeader"
        width: home.width
        topPadding: 14
        spacing: 2
        Text {
            objectName: "homeClock"
            anchors.horizontalCenter: parent.horizontalCenter
            text: home.screen.clock
            textFormat: Text.PlainText
            color: "white"
            font: theme.font(54, "semibold")
            style: Text.Raised
            styleColor: Qt.rgba(0, 0, 0, 0.25)
        }
        Text {
            objectName: "homeOwner"
            anchors.horizontalCenter: parent.horizontalCenter
            text: home.screen.owner
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.95)
            font: theme.font(14, "medium")
            style: Text.Raised
            styleColor: Qt.rgba(0, 0, 0, 0.25)
        }
        Text {
            objectName: "homeCaption"
            visible: home.screen.caption !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            text: home.screen.caption
            textFormat: Text.PlainText
            color: Qt.rgba(1, 1, 1, 0.85)
            font: theme.font(12, "regular")
            style: Text.Raised
            styleColor: Qt.rgba(0, 0, 0, 0.25)
        }
    }

    Item {
        objectName: "glance"
        visible: home.screen.glance !== undefined && home.screen.glance !== null
        x: 22
        width: home.width - 44
        height: visible ? glanceCard.implicitHeight + 20 : 0
        Accessible.role: Role.Button
        Accessible.name: visible ? home.screen.glance.label : ""
        Accessible.description: visible ? home.screen.glance.hint : ""
        Rectangle {
            anchors.fill: parent
            radius: 16
            color: Qt.rgba(0, 0, 0, 0.32)
            border.color: Qt.rgba(1, 1, 1, 0.22)
            border.width: 1
        }
        EventCard {
            id: glanceCard
            visible: parent.visible
            x: 10
            y: 10
            width: parent.width - 20
            event: parent.visible ? home.screen.glance : ({title: "", text: "", when: "", tile: null})
            showsWhen: true
            textColor: Qt.rgba(1, 1, 1, 0.95)
        }
        MouseArea { anchors.fill: parent; onClicked: phones.open(home.screen.glance.app) }
    }

    Grid {
        objectName: "appGrid"
        x: 22
        width: home.width - 44
        columns: 3
        columnSpacing: 10
        rowSpacing: 18
        readonly property real cell: (width - 20) / 3
        Repeater {
            model: home.screen.grid
            Item {
                id: cell
                required property var modelData
                objectName: "app:" + modelData.app
                width: parent.cell
                height: 62 + 5 + title.implicitHeight
                Accessible.role: Role.Button
                Accessible.name: modelData.title
                AppTile {
                    id: icon
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 62
                    height: 62
                    radius: 16
                    app: cell.modelData
                    symbolSize: 26
                    border.color: Qt.rgba(1, 1, 1, 0.35)
                    border.width: 1
                }
                Rectangle {
                    objectName: "badge"
                    visible: cell.modelData.badge > 0
                    x: icon.x + icon.width - width / 2 + 6 - 6
                    y: icon.y - 6 - height / 2 + 6
                    width: Math.max(height, count.implicitWidth + 12)
                    height: count.implicitHeight + 4
                    radius: height / 2
                    color: theme.colors.danger
                    Text { id: count; objectName: "badgeCount"; anchors.centerIn: parent; text: cell.modelData.badge; textFormat: Text.PlainText; color: "white"; font: theme.font(11, "bold") }
                }
                Text {
                    id: title
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: icon.bottom
                    anchors.topMargin: 5
                    text: cell.modelData.title
                    textFormat: Text.PlainText
                    color: "white"
                    font: theme.font(12, "medium")
                    style: Text.Raised
                    styleColor: Qt.rgba(0, 0, 0, 0.25)
                }
                MouseArea { anchors.fill: parent; onClicked: phones.openFromGrid(cell.modelData.app) }
            }
        }
    }
}
