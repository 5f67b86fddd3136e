import QtQuick
import Kobble.Enums
import "../kit"
import "../panel"
import "../panel/apps"
import "../settings"

// A place of the atlas: its picture and description, who of the household is there with a way to
// call each back, and sending a free pet there for one, two or four hours.
Column {
    id: card

    required property string place
    // The pet chosen in the picker (empty: the first pet ready) and the hours.
    required property QtObject choice
    readonly property var info: { atlas.revision; return atlas.placeCard(card.place) }
    readonly property var ready: info.ready || []
    readonly property var vacationers: info.vacationers || []
    readonly property string chosen: choice.pet !== "" ? choice.pet : ready.length > 0 ? ready[0].id : ""

    objectName: "placeCard"
    spacing: 10

    Connections {
        target: atlas
        function onSent() { card.choice.pet = "" }
    }

    AtlasDestinationPreview { width: card.width; info: card.info }
    Row {
        width: card.width
        spacing: 10
        AppIcon { symbol: card.info.symbol || ""; tint: card.info.tint || "#9AA0A8"; size: 36; Accessible.ignored: true }
        Column {
            width: card.width - 46
            spacing: 1
            anchors.verticalCenter: parent.verticalCenter
            Text { width: parent.width; horizontalAlignment: Text.AlignLeft; text: card.info.name || ""; textFormat: Text.PlainText; wrapMode: Text.Wrap; color: theme.colors.ink; font: theme.font(16, "semibold"); Accessible.role: Role.Heading }
            Text { width: parent.width; horizontalAlignment: Text.AlignLeft; text: card.info.blurb || ""; textFormat: Text.PlainText; wrapMode: Text.Wrap; color: theme.colors.inkSecondary; font: theme.font(13, "regular") }
        }
    }
    Text {
        objectName: "placeNobody"
        visible: card.vacationers.length === 0
        width: card.width
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        text: atlas.text("Nobody from your household is here.")
        textFormat: Text.PlainText
        color: theme.colors.inkSecondary
        font: theme.font(13, "regular")
    }
    Rectangle { width: card.width; height: 1; color: theme.colors.line }
    Text {
        objectName: "placeFull"
        visible: card.info.full === true
        width: card.width
        horizontalAlignment: Text.AlignLeft
        text: atlas.text("All your away places are in use. Call a pet back, or wait for it to come home.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: theme.colors.inkSecondary
        font: theme.font(13, "regular")
    }
    Text {
        objectName: "placeNobodyFree"
        visible: card.info.full !== true && card.ready.length === 0
        width: card.width
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        text: atlas.text("No pet is free to go right now.")
        textFormat: Text.PlainText
        color: theme.colors.inkSecondary
        font: theme.font(13, "regular")
    }
    Column {
        objectName: "sendControls"
        visible: card.info.full !== true && card.ready.length > 0
        width: card.width
        spacing: 8
        Row {
            width: parent.width
            spacing: 8
            Text { text: atlas.text("Pet"); textFormat: Text.PlainText; color: theme.colors.inkSecondary; font: theme.font(13, "regular"); anchors.verticalCenter: parent.verticalCenter }
            ChoiceMenu {
                objectName: "vacationPet"
                width: 170
                options: card.ready.map(p => ({value: p.id, label: p.name}))
                selection: card.chosen
                onChosen: (value) => card.choice.pet = value
            }
        }
        Row {
            width: parent.width
            spacing: 8
            Text { id: lengthLabel; text: atlas.text("For"); textFormat: Text.PlainText; color: theme.colors.inkSecondary; font: theme.font(13, "regular"); anchors.verticalCenter: parent.verticalCenter }
            PillSegments {
                objectName: "vacationLength"
                width: Math.min(270, parent.width - lengthLabel.width - 8)
                height: 32
                compact: true
                options: atlas.lengths().map(o => ({value: o.value, label: o.label, bg: theme.colors.segmentThumb, fg: theme.colors.ink}))
                selection: card.choice.hours
                onChosen: (value) => card.choice.hours = value
            }
        }
        OutcomeButton {
            objectName: "sendOnVacation"
            anchors.left: parent.left
            runner: atlas.sending
            idle: atlas.text("Send on vacation")
            symbol: "suitcase"
            working: atlas.text("Sending…")
            done: atlas.text("On the way")
            failed: atlas.text("Not sent")
            unsure: atlas.text("Not sure")
            kind: "primary"
            onRun: atlas.send(card.place, card.chosen, card.choice.hours)
        }
    }
    Text {
        width: card.width
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        text: card.info.limitLine || ""
        textFormat: Text.PlainText
        color: theme.colors.inkSecondary
        font: theme.font(12, "regular")
    }
    OutcomeLine {
        objectName: "sendOutcome"
        width: card.width
        outcome: atlas.sending.outcome
        onRetry: atlas.sending.retry()
        onClosed: atlas.sending.close()
    }
    Repeater {
        model: card.vacationers
        AtlasTripRow { width: card.width }
    }
    OutcomeLine {
        objectName: "recallOutcome"
        width: card.width
        outcome: atlas.recall.outcome
        onRetry: atlas.recall.retry()
        onClosed: atlas.recall.close()
    }
}
