import QtQuick
import Kobble.Enums
import ".."
import "../kit"

// The General tab: one column of rows on how the pets look and behave, their sounds, when they
// hide, and opening at login; with the pets out and a summary of the hot keys.
Column {
    id: pane

    // What the switch shows; read from the session when the pane is made, as the entry is the
    // only record.
    property bool opensAtLogin: settingsModel.opensAtLogin()
    readonly property bool soundsOn: (settingsModel.revision, settingsModel.value("soundsOn") === true)

    function t(english, values) { return settingsModel.text(english, values) }
    function detail(field) { settingsModel.revision; return settingsModel.detail(field) }

    spacing: 4

    LanguageRow { title: pane.t("App language") }
    Divider {}
    LanguageRow {
        pets: true
        title: pane.t("Zida speak")
        idle: pane.t("What the pets say and the stories they tell. Buttons and menus stay in the app's language.")
    }
    Divider {}
    SettingsRow {
        title: pane.t("Open at login")
        PetToggle {
            objectName: "switch-openAtLogin"
            checked: pane.opensAtLogin
            Accessible.name: pane.t("Open at login")
            onToggled: (on) => {
                pane.opensAtLogin = on
                settingsModel.setOpensAtLogin(on)
            }
        }
    }
    Divider {}
    ChoiceRow { title: pane.t("Pet size"); field: "petSize" }
    Divider {}
    ChoiceRow { title: pane.t("Smoothness"); subtitle: pane.detail("motionQuality"); field: "motionQuality" }
    Divider {}
    ChoiceRow { title: pane.t("Activity"); subtitle: pane.detail("activity"); field: "activity" }
    Divider {}
    ChoiceRow { title: pane.t("Speech bubbles"); subtitle: pane.detail("speechLevel"); field: "speechLevel" }
    Divider {}
    SettingsRow {
        title: pane.t("Show visiting pets as")
        subtitle: pane.detail("visitorMarks")
        ChoiceMenu {
            objectName: "choice-visitorMarks"
            label: pane.t("Show visiting pets as")
            options: settingsModel.options("visitorMarks")
            selection: (settingsModel.revision, settingsModel.value("visitorMarks"))
            onChosen: (value) => settingsModel.set("visitorMarks", value)
        }
    }
    Divider {}
    SettingsRow { objectName: "petsOutRow"; title: pane.t("Zida out"); subtitle: pane.detail("petsOut") }
    Divider {}
    SwitchRow { title: pane.t("Only on my main display"); subtitle: pane.t("Otherwise pets roam all your displays."); field: "onlyMainDisplay" }
    Divider {}
    Column {
        id: homes
        objectName: "homeDisplays"
        property bool perPet: false
        visible: (settingsModel.revision, settingsModel.showsHomeDisplays())
        width: parent.width
        topPadding: 10
        bottomPadding: 10
        spacing: 10
        SettingsRow {
            title: pane.t("Home display")
            subtitle: pane.t("Where the pets walk in and spend most of their time. They still look around your other displays now and then.")
            ChoiceMenu {
                objectName: "homeDisplay"
                label: pane.t("Home display")
                options: settingsModel.displays()
                selection: (settingsModel.revision, settingsModel.value("homeDisplay"))
                onChosen: (value) => settingsModel.set("homeDisplay", value)
            }
        }
        Text {
            objectName: "perPet"
            text: pane.t(homes.perPet ? "Hide the pets' own homes" : "Choose per pet")
            textFormat: Text.PlainText
            font: theme.font(13, "medium")
            color: theme.colors.ink
            activeFocusOnTab: true
            Keys.onSpacePressed: homes.perPet = !homes.perPet
            Keys.onReturnPressed: homes.perPet = !homes.perPet
            Keys.onEnterPressed: homes.perPet = !homes.perPet
            Accessible.role: Role.Button
            Accessible.name: text
            Accessible.checked: homes.perPet
            Accessible.focusable: true
            Accessible.onPressAction: homes.perPet = !homes.perPet
            FocusRing { radius: 4 }
            MouseArea { anchors.fill: parent; onClicked: homes.perPet = !homes.perPet }
        }
        Repeater {
            model: homes.perPet ? settingsModel.petHomes() : []
            SettingsRow {
                required property var modelData
                objectName: "petHome-" + modelData.name
                title: modelData.name
                ChoiceMenu {
                    objectName: "petHomeMenu"
                    Accessible.name: pane.t("Home display for {name}", {name: parent.parent.modelData.name})
                    options: settingsModel.petHomeOptions()
                    selection: (settingsModel.revision, settingsModel.petHomes().find(p => p.id === parent.parent.modelData.id).choice)
                    onChosen: (value) => settingsModel.setPetHome(parent.parent.modelData.id, value)
                }
            }
        }
    }
    Divider { visible: homes.visible }
    SwitchRow {
        title: pane.t("Sounds")
        subtitle: pane.t("Each pet has its own little voice when you pet or toss it, and alerts can chime. Never during calls, full-screen apps or quiet hours, and never the only way something is said.")
        field: "soundsOn"
    }
    Divider {}
    SettingsRow {
        title: pane.t("Pet volume")
        subtitle: pane.t("How loud the pets are: their voices, talking, alerts and everything they get up to. Separate from your computer's volume.")
        opacity: pane.soundsOn ? 1 : 0.5
        enabled: pane.soundsOn
        VolumeSlider {
            value: (settingsModel.revision, settingsModel.value("volume"))
            onMoved: (volume) => settingsModel.set("volume", volume)
            onReleased: settingsModel.volumeReleased()
        }
    }
    Divider {}
    SettingsRow {
        title: pane.t("Talking sounds")
        subtitle: pane.t("Zida blip in their own voice over what they say. Soft, short and quiet, off until you turn them on, and only while Sounds are on.")
        opacity: pane.soundsOn ? 1 : 0.5
        enabled: pane.soundsOn
        Row {
            spacing: 12
            PillButton {
                objectName: "hearIt"
                anchors.verticalCenter: parent.verticalCenter
                look: theme.pill("outlined", false)
                reduceMotion: theme.reduceMotion
                text: pane.t("Hear it")
                onClicked: settingsModel.hearIt()
            }
            PetToggle {
                objectName: "switch-talkingSounds"
                anchors.verticalCenter: parent.verticalCenter
                checked: (settingsModel.revision, settingsModel.value("talkingSounds") === true)
                Accessible.name: pane.t("Talking sounds")
                onToggled: (on) => settingsModel.set("talkingSounds", on)
            }
        }
    }
    Divider {}
    SwitchRow {
        title: pane.t("Ambient sounds")
        subtitle: pane.t("Zida also make a sound on their own now and then: a fight, a nap, a swing. At most every 2 minutes.")
        field: "ambientSounds"
        opacity: pane.soundsOn ? 1 : 0.5
        enabled: pane.soundsOn
    }
    Divider {}
    SwitchRow {
        title: pane.t("Hide during calls")
        subtitle: pane.t("The pets step off the screen while your camera or microphone is in use, and come back after.")
        field: "hideDuringCalls"
    }
    Divider {}
    SwitchRow { title: pane.t("Hide in full screen"); subtitle: pane.t("Off the screen while an app is full screen."); field: "hideInFullScreen" }
    Divider {}
    SwitchRow { title: pane.t("Zida can talk (on-device AI)"); subtitle: pane.detail("zidaCanTalk"); field: "zidaCanTalk" }
    Divider {}
    SwitchRow { title: pane.t("Show hints"); subtitle: pane.t("\"Click to pet · drag to throw\" the first few times."); field: "showHints" }
    Divider {}
    SettingsRow {
        objectName: "hotkeysRow"
        title: pane.t("Hotkeys")
        subtitle: (settingsModel.revision, settingsModel.hotkeySummary())
        PillButton {
            objectName: "changeHotkeys"
            look: theme.pill("secondary", true)
            reduceMotion: theme.reduceMotion
            text: pane.t("Change…")
            onClicked: settingsModel.showTab("integrations")
        }
    }
}
