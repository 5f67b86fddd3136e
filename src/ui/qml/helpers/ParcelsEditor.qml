import QtQuick
import Kobble.Enums
import ".."
import "../kit"
import "../panel"
import "../settings"

// The parcels the parcel helper follows, newest first, each with its latest news and a way to
// stop following it; under them the form that follows a typed tracking number, within the
// limits of ten at once and fifteen new a month.
Rectangle {
    id: card

    readonly property var page: { parcelsEditor.revision; return parcelsEditor.page() }
    property string carrier: ""
    property string error: ""
    readonly property bool canFollow: number.text.trim() !== "" && (!whom.someone || whom.name.trim() !== "")

    objectName: "parcelsEditor"
    width: parent ? parent.width : 0
    implicitHeight: column.implicitHeight + 28
    radius: 14
    color: theme.colors.surface
    border.width: 2
    border.color: theme.colors.line

    function follow() {
        card.error = parcelsEditor.add(number.text, card.carrier, whom.someone ? whom.name : "")
        if (card.error !== "") return
        number.text = ""
        whom.name = ""
        card.carrier = ""
        whom.someone = false
    }

    Column {
        id: column
        x: 14
        y: 14
        width: card.width - 28
        spacing: 12

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: panel.text("Parcels you're following")
            textFormat: Text.PlainText
            font: theme.font(15, "semibold")
            color: theme.colors.ink
        }
        Text {
            objectName: "noParcels"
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
                objectName: "parcel:" + modelData.number
                width: column.width
                height: Math.max(lines.implicitHeight, 22)
                Icon {
                    id: box
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    name: "shippingbox.fill"
                    color: theme.colors.primary
                }
                Column {
                    id: lines
                    anchors.left: box.right
                    anchors.leftMargin: 10
                    anchors.right: stop.left
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 1
                    Text { width: parent.width; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; text: modelData.title; textFormat: Text.PlainText; font: theme.font(15, "semibold"); color: theme.colors.ink }
                    Text { objectName: "parcelStatus"; width: parent.width; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; text: modelData.status; textFormat: Text.PlainText; font: theme.font(12, "regular"); color: theme.colors.inkSecondary }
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
                    Accessible.onPressAction: parcelsEditor.remove(modelData.id)
                    MouseArea { anchors.fill: parent; anchors.margins: -4; onClicked: parcelsEditor.remove(modelData.id) }
                }
            }
        }
        PillButton {
            objectName: "clearDelivered"
            visible: card.page.hasDelivered
            look: theme.pill("quiet", true)
            reduceMotion: theme.reduceMotion
            text: panel.text("Clear delivered")
            onClicked: parcelsEditor.clearDelivered()
        }
        Divider {}
        Text {
            objectName: "parcelsLimit"
            visible: card.page.full || card.page.left <= 0
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            text: card.page.limitNote
            textFormat: Text.PlainText
            font: theme.font(12, "regular")
            color: theme.colors.inkSecondary
        }
        Column {
            objectName: "parcelForm"
            visible: !card.page.full && card.page.left > 0
            width: parent.width
            spacing: 10
            Row {
                spacing: 10
                TextBox {
                    id: number
                    objectName: "trackingNumber"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 220
                    placeholder: panel.text("Tracking number")
                    onSubmitted: card.follow()
                }
                ChoiceMenu {
                    objectName: "carrier"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 200
                    options: parcelsEditor.carriers()
                    selection: card.carrier
                    Accessible.name: panel.text("Carrier")
                    onChosen: (value) => card.carrier = value
                }
            }
            ForWhom {
                id: whom
                visible: number.text.trim() !== ""
                width: parent.width
                title: panel.text("Who is it for?")
                hint: panel.text("The pets will say \"Mum's parcel was delivered\". Names stay on this computer.")
            }
            Text {
                objectName: "parcelError"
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
                objectName: "followParcel"
                look: theme.pill("primary", true)
                reduceMotion: theme.reduceMotion
                enabled: card.canFollow
                text: panel.text("Follow this parcel")
                onClicked: card.follow()
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                text: card.page.leftNote
                textFormat: Text.PlainText
                font: theme.font(12, "regular")
                color: theme.colors.inkSecondary
            }
        }
        Text {
            visible: !card.page.online
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            text: panel.text("Parcels need Online mode (Settings › Privacy).")
            textFormat: Text.PlainText
            font: theme.font(12, "regular")
            color: theme.colors.inkSecondary
        }
    }
}
