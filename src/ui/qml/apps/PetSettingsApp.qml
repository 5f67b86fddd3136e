import QtQuick
import ".."
import "../kit"
import "../settings"
import "../panel/apps"

// How the pets behave on the desktop, then who the comfort pet is and how it behaves. Every row
// reads the model and writes back through it.
Column {
    id: page

    readonly property int revision: petSettings.revision
    readonly property bool comfortChosen: { revision; return petSettings.hasComfortPet() }

    function value(field) { revision; return petSettings.value(field) }

    objectName: "petSettingsApp"
    width: parent ? parent.width : 380
    spacing: 0

    component Menu: ChoiceMenu {
        property string field
        objectName: "menu:" + field
        width: 170
        selection: page.value(field)
        onChosen: (chosen) => petSettings.choose(field, chosen)
    }
    component Switch: PetToggle {
        property string field
        property string title
        objectName: "switch:" + field
        Accessible.name: title
        checked: page.value(field)
        onToggled: (on) => petSettings.choose(field, on)
    }

    AppSectionTitle { width: page.width; text: petSettings.text("On screen") }
    SettingsRow {
        width: page.width
        title: petSettings.text("On screen at once")
        subtitle: petSettings.text("The rest stay home. They still drop by, and run in for celebrations and messages.")
        Menu { field: "onScreenAtOnce"; options: { page.revision; return petSettings.onScreenOptions() } }
    }
    SettingsRow {
        width: page.width
        title: petSettings.text("Dress for what I'm doing")
        subtitle: petSettings.text("Work, school, games, code or art: pets who pick their own clothes change to suit it. Only your helper groups, the time and the kind of app in front are used.")
        Switch { field: "dressForActivity"; title: petSettings.text("Dress for what I'm doing") }
    }
    SettingsRow {
        width: page.width
        title: petSettings.text("The Opps")
        subtitle: petSettings.text("Wild animals turn up now and then to cause a little trouble. More often on Unhinged. Nobody gets hurt.")
        Switch { field: "opps"; title: petSettings.text("The Opps") }
    }
    SettingsRow {
        width: page.width
        title: petSettings.text("Zida build things")
        subtitle: petSettings.text("Sandcastles, rockets, snowmen and pillow forts, now and then, on your windows. They pack up by themselves. Never also packs up what is out now.")
        Menu { field: "buildRate"; options: petSettings.buildOptions() }
    }
    SettingsRow {
        width: page.width
        title: petSettings.text("Zida at home drop by")
        subtitle: petSettings.text("Some come to hang out, some to cause a little trouble. Now and then one asks to stay.")
        Menu { field: "dropIns"; options: petSettings.dropInOptions() }
    }

    AppSectionTitle { width: page.width; text: petSettings.text("Comfort pet") }
    SettingsRow {
        width: page.width
        title: petSettings.text("Who")
        subtitle: petSettings.text("One of your pets wears a scarf and is always glad of a pat. Change it any time; nothing is lost and nobody minds.")
        Menu { field: "comfortPet"; options: { page.revision; return petSettings.comfortPetOptions() } }
    }
    SettingsRow {
        width: page.width
        enabled: page.comfortChosen
        opacity: enabled ? 1 : 0.5
        title: petSettings.text("In the household drama")
        subtitle: { page.revision; return petSettings.dramaDetail() }
        Menu { field: "drama"; options: petSettings.dramaOptions() }
    }
    Repeater {
        model: [["comfortScarf", petSettings.text("Show the scarf"), petSettings.text("Drawn over whatever it wears. Never saved as an outfit.")],
                ["comfortMorningAsk", petSettings.text("Ask how today is going"), petSettings.text("Once a day at most, when you've been at the computer a little while. Five words to tap, or Not today. Never typed, never read from anywhere, only on this computer, cleared after 30 days.")],
                ["comfortSoftNudges", petSettings.text("Gentle helpers in its voice"), petSettings.text("It brings Breaks, Water, Eye rest, Bedtime, Lunch and Daily check-ins (the ones you've turned on), and cheers when a focus ends. A helper you gave to another pet stays theirs.")],
                ["comfortStaysClose", petSettings.text("Stays close"), petSettings.text("It perches on the corner of the window you're working in, and works beside you during a focus session. It stays off the middle of your window.")]]
        delegate: SettingsRow {
            required property var modelData
            width: page.width
            enabled: page.comfortChosen
            opacity: enabled ? 1 : 0.5
            title: modelData[1]
            subtitle: modelData[2]
            Switch { field: modelData[0]; title: modelData[1] }
        }
    }
    SettingsRow {
        width: page.width
        title: petSettings.text("What you've tapped")
        subtitle: petSettings.text("It is included in Export my data. Clearing it takes it all away.")
        PillButton {
            objectName: "clearTaps"
            look: theme.pill("outlined", true)
            text: petSettings.text("Clear what I've tapped")
            onClicked: petSettings.clearTaps()
        }
    }
    Text {
        objectName: "tapsNotice"
        visible: petSettings.notice !== ""
        width: page.width
        wrapMode: Text.Wrap
        text: petSettings.notice
        textFormat: Text.PlainText
        color: theme.colors.dangerText
        font: theme.font(12, "semibold")
    }
    Text {
        topPadding: 2
        width: page.width
        wrapMode: Text.Wrap
        text: petSettings.text("A cartoon friend, not a substitute for real support.")
        textFormat: Text.PlainText
        color: theme.colors.inkSecondary
        font: theme.font(12, "regular")
    }
}
