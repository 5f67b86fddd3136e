import QtQuick
import ".."
import "../kit"

// Sending the pet away for good, or, while it is leaving, its goodbye again and letting it stay.
Item {
    id: row

    required property var p
    readonly property bool leaving: p.leaving === true

    objectName: "farewellRow"
    height: leaving ? leavingRow.implicitHeight : offer.implicitHeight

    Row {
        id: leavingRow
        visible: row.leaving
        spacing: 10
        Chip { anchors.verticalCenter: parent.verticalCenter; text: panel.text("Leaving for good"); bg: theme.colors.softFill; fg: theme.colors.inkSecondary; size: 16 }
        PillButton {
            objectName: "goodbyeAgain"
            visible: row.p.playingFarewell !== true
            reduceMotion: theme.reduceMotion
            look: theme.pill("outlined", true)
            text: panel.text("Say the goodbye again")
            onClicked: profiles.sayGoodbyeAgain(row.p.id)
        }
        PillButton {
            objectName: "letThemStay"
            reduceMotion: theme.reduceMotion
            look: theme.pill("primary", true)
            text: panel.text("Let them stay")
            onClicked: profiles.letThemStay(row.p.id)
        }
    }
    Column {
        id: offer
        visible: !row.leaving
        width: parent.width
        spacing: 4
        PillButton {
            objectName: "sendAway"
            enabled: (row.p.farewellBlock || "") === ""
            reduceMotion: theme.reduceMotion
            look: theme.pill("quiet", true)
            text: panel.text("Send away for good…")
            onClicked: profiles.sendAwayForGood(row.p.id)
        }
        Text {
            visible: text !== ""
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            text: row.p.farewellBlock || ""
            textFormat: Text.PlainText
            color: theme.colors.inkSecondary
            font: theme.font(12, "regular")
        }
    }
}
