import QtQuick
import ".."
import "../panel"

// A day, moved a day at a time, never before `earliest`.
Row {
    id: stepper

    property date day
    property date earliest

    spacing: 4

    function moved(by) {
        const next = new Date(stepper.day)
        next.setDate(next.getDate() + by)
        return next
    }

    PillButton {
        objectName: "dayEarlier"
        look: theme.pill("quiet", true)
        text: LayoutMirroring.enabled ? "›" : "‹"
        enabled: stepper.moved(-1).getTime() >= stepper.earliest.getTime()
        Accessible.name: panel.text("A day earlier")
        onClicked: stepper.day = stepper.moved(-1)
    }
    Text {
        objectName: "dayShown"
        anchors.verticalCenter: parent.verticalCenter
        text: stepper.day.toLocaleDateString(Qt.locale(), Locale.ShortFormat)
        textFormat: Text.PlainText
        font: theme.font(14, "regular")
        color: theme.colors.ink
    }
    PillButton {
        objectName: "dayLater"
        look: theme.pill("quiet", true)
        text: LayoutMirroring.enabled ? "‹" : "›"
        Accessible.name: panel.text("A day later")
        onClicked: stepper.day = stepper.moved(1)
    }
}
