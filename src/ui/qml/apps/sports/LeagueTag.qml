import QtQuick
import "../../panel"

// A league's sport and name in a small capsule.
Rectangle {
    id: tag

    // {symbol, name}.
    property var league: ({symbol: "", name: ""})

    width: row.implicitWidth + 16
    height: row.implicitHeight + 6
    radius: height / 2
    color: theme.colors.softFill

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            width: 10
            height: 10
            name: tag.league.symbol
            color: theme.colors.inkSecondary
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: tag.league.name
            textFormat: Text.PlainText
            maximumLineCount: 1
            font: theme.font(11, "semibold")
            color: theme.colors.inkSecondary
        }
    }
}
