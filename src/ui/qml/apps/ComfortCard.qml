import QtQuick
import Kobble.Views
import ".."

// The comfort pet's card: who it is, and asking about today, breathing together and a gentle
// day. Nothing without a comfort pet.
Rectangle {
    id: card

    readonly property var pet: { zida.revision; return zida.comfort() }
    readonly property bool shown: pet.id !== undefined

    objectName: "comfortCard"
    visible: shown
    height: shown ? column.implicitHeight + 28 : 0
    radius: 16
    color: Qt.rgba(theme.colors.comfortFill.r, theme.colors.comfortFill.g, theme.colors.comfortFill.b, 0.55)

    Column {
        id: column
        x: 14
        y: 14
        width: parent.width - 28
        spacing: 10
        Row {
            width: parent.width
            spacing: 10
            Avatar { id: face; pet: card.pet.id || ""; revision: zida.revision; size: 40 }
            Column {
                width: parent.width - face.width - 10
                spacing: 1
                Text { width: parent.width; horizontalAlignment: Text.AlignLeft; text: card.pet.name || ""; textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(15, "semibold") }
                Text { objectName: "comfortSubtitle"; width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: card.pet.subtitle || ""; textFormat: Text.PlainText; color: theme.colors.inkSecondary; font: theme.font(12, "regular") }
            }
        }
        FlowLayout {
            width: parent.width
            spacing: 8
            mirrored: theme.rightToLeft
            PillButton {
                objectName: "howsToday"
                enabled: card.pet.out === true
                reduceMotion: theme.reduceMotion
                look: theme.pill("outlined", true)
                text: panel.text("How's today?")
                onClicked: zida.askHowsToday()
            }
            PillButton {
                objectName: "breathe"
                enabled: card.pet.out === true
                reduceMotion: theme.reduceMotion
                look: theme.pill("outlined", true)
                text: card.pet.breathing ? panel.text("Stop breathing") : panel.text("Breathe together")
                onClicked: zida.breathe()
            }
            PillButton {
                objectName: "gentleDay"
                reduceMotion: theme.reduceMotion
                look: theme.pill(card.pet.gentle ? "primary" : "outlined", true)
                text: card.pet.gentle ? panel.text("Back to normal") : panel.text("Take it easy")
                onClicked: zida.gentleDay()
            }
        }
    }
}
