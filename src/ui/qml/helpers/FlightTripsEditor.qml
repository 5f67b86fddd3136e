import QtQuick
import Kobble.Enums
import ".."
import "../kit"
import "../panel"
import "../settings"

// The flights the flight helper follows, each a flight number on the day it leaves, for the user
// or for someone named; under them the form that follows one more.
Rectangle {
    id: card

    readonly property var page: { flightTrips.revision; return flightTrips.page() }
    // The model's clock says what today is; the form starts on it.
    property date day: dateOf(page.today)
    property string error: ""
    readonly property bool canFollow: number.text.trim() !== "" && (!whom.someone || whom.name.trim() !== "")

    objectName: "flightTripsEditor"
    width: parent ? parent.width : 0
    implicitHeight: column.implicitHeight + 28
    radius: 14
    color: theme.colors.surface
    border.width: 2
    border.color: theme.colors.line

    // The picked day as it is stored: "yyyy-MM-dd" in the local calendar.
    function dayText(date) {
        const two = (n) => (n < 10 ? "0" : "") + n
        return date.getFullYear() + "-" + two(date.getMonth() + 1) + "-" + two(date.getDate())
    }
    function dateOf(text) {
        const [year, month, date] = text.split("-").map(Number)
        return new Date(year, month - 1, date)
    }
    function follow() {
        card.error = flightTrips.add(number.text, card.dayText(card.day), whom.someone ? whom.name : "")
        if (card.error !== "") return
        number.text = ""
        whom.name = ""
        whom.someone = false
    }

    Column {
        id: column
        x: 14
        y: 14
        width: card.width - 28
        spacing: 12

        Text { text: panel.text("Flights you're following"); textFormat: Text.PlainText; font: theme.font(15, "semibold"); color: theme.colors.ink }
        Text {
            objectName: "noFlights"
            visible: card.page.rows.length === 0
            text: panel.text("None yet. Add one below.")
            textFormat: Text.PlainText
            font: theme.font(13, "regular")
            color: theme.colors.inkSecondary
        }
        Repeater {
            model: card.page.rows
            delegate: Item {
                required property var modelData
                objectName: "trip:" + modelData.id
                width: column.width
                height: lines.implicitHeight
                Icon { id: plane; anchors.left: parent.left; anchors.verticalCenter: parent.verticalCenter; width: 16; height: 16; name: "paperplane"; color: theme.colors.primary }
                Column {
                    id: lines
                    anchors.left: plane.right
                    anchors.leftMargin: 10
                    anchors.right: stop.left
                    anchors.rightMargin: 10
                    spacing: 1
                    Text { objectName: "tripTitle"; width: parent.width; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; text: modelData.title; textFormat: Text.PlainText; font: theme.font(15, "semibold"); color: theme.colors.ink }
                    Text { objectName: "tripDay"; width: parent.width; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; text: modelData.day; textFormat: Text.PlainText; font: theme.font(12, "regular"); color: theme.colors.inkSecondary }
                }
                Icon {
                    id: stop
                    objectName: "stopFollowing"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    name: "xmark.circle.fill"
                    color: theme.colors.inkSecondary
                    Accessible.role: Role.Button
                    Accessible.name: panel.text("Stop following {number}", {number: modelData.number})
                    Accessible.onPressAction: flightTrips.remove(modelData.id)
                    MouseArea { anchors.fill: parent; anchors.margins: -4; onClicked: flightTrips.remove(modelData.id) }
                }
            }
        }
        Divider {}
        Row {
            spacing: 10
            TextBox {
                id: number
                objectName: "flightNumber"
                anchors.verticalCenter: parent.verticalCenter
                width: 200
                placeholder: panel.text("Flight number, like KQ 101")
                onSubmitted: if (card.canFollow) card.follow()
            }
            DayStepper {
                objectName: "leavesOn"
                anchors.verticalCenter: parent.verticalCenter
                day: card.day
                earliest: card.dateOf(card.page.earliest)
                Accessible.name: panel.text("Leaves on")
                onDayChanged: card.day = day
            }
        }
        ForWhom {
            id: whom
            visible: number.text.trim() !== ""
            width: parent.width
            title: panel.text("Who's flying?")
            hint: panel.text("The pets will say \"Mum's flight landed\". Names stay on this computer.")
        }
        Text {
            objectName: "flightError"
            visible: card.error !== ""
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            text: card.error
            textFormat: Text.PlainText
            font: theme.font(12, "regular")
            color: theme.colors.dangerText
        }
        PillButton {
            objectName: "followFlight"
            look: theme.pill("primary", true)
            reduceMotion: theme.reduceMotion
            enabled: card.canFollow
            text: panel.text("Follow this flight")
            onClicked: card.follow()
        }
        Text {
            visible: !card.page.online
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            text: panel.text("Flights need Online mode (Settings › Privacy).")
            textFormat: Text.PlainText
            font: theme.font(12, "regular")
            color: theme.colors.inkSecondary
        }
    }
}
