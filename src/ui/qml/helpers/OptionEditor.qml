import QtQuick
import Kobble.Enums
import ".."
import "../kit"
import "../settings"
import "../panel"

// One option of a helper: its header, then the control of its kind. Values come from the view
// model as the stored text laid over the default; every change is stored at once.
Column {
    id: editor

    required property string helper
    required property var option

    width: parent ? parent.width : 0
    spacing: 10

    OptionHeader {
        objectName: "header:" + editor.option.id
        title: editor.option.label
        isDefault: editor.option.isDefault
        onReset: helperSettings.resetOption(editor.helper, editor.option.id)
    }

    component Chips: Flow {
        property var chips: []
        property bool several: false
        width: editor.width
        spacing: 8
        Repeater {
            model: parent.chips
            delegate: OptionChip {
                required property var modelData
                objectName: "chip:" + editor.option.id + ":" + modelData.value
                label: modelData.label
                selected: modelData.selected
                onClicked: parent.several ? helperSettings.toggleChoice(editor.helper, editor.option.id, modelData.value)
                                          : helperSettings.chooseOne(editor.helper, editor.option.id, modelData.value)
            }
        }
    }

    Chips {
        visible: editor.option.kind === "one" || (editor.option.kind === "multi" && !editor.option.sections)
        chips: editor.option.chips || []
        several: editor.option.kind === "multi"
    }
    Column {
        visible: editor.option.kind === "multi" && !!editor.option.sections
        width: editor.width
        spacing: 12
        Repeater {
            model: editor.option.sections || []
            delegate: Column {
                required property var modelData
                objectName: "section:" + modelData.name
                width: editor.width
                spacing: 6
                Text {
                    text: modelData.name
                    textFormat: Text.PlainText
                    font: theme.font(12, "semibold")
                    color: theme.colors.inkSecondary
                    Accessible.role: Role.Heading
                }
                Chips { chips: modelData.chips; several: true }
            }
        }
    }
    PetToggle {
        objectName: "toggle:" + editor.option.id
        visible: editor.option.kind === "toggle"
        width: editor.width
        text: editor.option.title || ""
        checked: !!editor.option.on
        onToggled: (on) => helperSettings.switchOption(editor.helper, editor.option.id, on)
    }
    TimeOfDayField {
        id: time
        objectName: "time:" + editor.option.id
        visible: editor.option.kind === "time"
        hour: editor.option.hour || 0
        minute: editor.option.minute || 0
        hourName: helperSettings.text("Hour")
        minuteName: helperSettings.text("Minute")
        onHourChanged: if (hour !== (editor.option.hour || 0)) helperSettings.setTime(editor.helper, editor.option.id, hour, minute)
        onMinuteChanged: if (minute !== (editor.option.minute || 0)) helperSettings.setTime(editor.helper, editor.option.id, hour, minute)
    }
    Column {
        visible: editor.option.kind === "text"
        width: editor.width
        spacing: 6
        TextBox {
            objectName: "text:" + editor.option.id
            width: editor.width
            multiLine: true
            text: editor.option.text || ""
            placeholder: editor.option.hint || editor.option.label
            onEdited: (typed) => { if (typed !== (editor.option.text || "")) helperSettings.setText(editor.helper, editor.option.id, typed) }
        }
    }
    component Check: Row {
        id: check
        property string title
        property bool on: false
        signal switched(bool on)
        spacing: 8
        Accessible.role: Role.CheckBox
        Accessible.name: title
        Accessible.checked: on
        Rectangle {
            width: 18
            height: 18
            radius: 4
            color: check.on ? theme.colors.primary : theme.colors.surface
            border.width: 2
            border.color: check.on ? theme.colors.primary : theme.colors.line
            Icon { visible: check.on; anchors.centerIn: parent; width: 11; height: 11; name: "checkmark"; color: "white" }
        }
        Text { text: check.title; textFormat: Text.PlainText; font: theme.font(14, "regular"); color: theme.colors.ink }
        TapHandler { onTapped: check.switched(!check.on) }
    }
    Column {
        visible: editor.option.kind === "calendars" || editor.option.kind === "reminderLists"
        width: editor.width
        spacing: 6
        Text {
            visible: (editor.option.items || []).length === 0
            width: editor.width
            wrapMode: Text.Wrap
            text: editor.option.empty || ""
            textFormat: Text.PlainText
            font: theme.font(13, "regular")
            color: theme.colors.inkSecondary
        }
        Check {
            objectName: "all:" + editor.option.id
            title: helperSettings.text("All")
            on: !!editor.option.all
            onSwitched: (on) => helperSettings.switchAllSources(editor.helper, editor.option.id, on)
        }
        Repeater {
            model: editor.option.items || []
            delegate: Check {
                required property var modelData
                objectName: "source:" + modelData.id
                title: modelData.title
                on: modelData.on
                onSwitched: (on) => helperSettings.switchSource(editor.helper, editor.option.id, modelData.id, on)
            }
        }
    }
    Column {
        visible: editor.option.kind === "apps"
        width: editor.width
        spacing: 6
        Flow {
            width: editor.width
            spacing: 6
            Repeater {
                model: editor.option.apps || []
                delegate: Rectangle {
                    required property var modelData
                    objectName: "app:" + modelData.id
                    width: appRow.implicitWidth + 20
                    height: appRow.implicitHeight + 8
                    radius: height / 2
                    color: theme.colors.segmentTrack
                    Row {
                        id: appRow
                        anchors.centerIn: parent
                        spacing: 4
                        Text { anchors.verticalCenter: parent.verticalCenter; text: modelData.name; textFormat: Text.PlainText; font: theme.font(13, "regular"); color: theme.colors.ink }
                        Icon {
                            objectName: "removeApp"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 14
                            height: 14
                            name: "xmark.circle.fill"
                            color: theme.colors.inkSecondary
                            Accessible.role: Role.Button
                            Accessible.name: helperSettings.text("Remove")
                            TapHandler { onTapped: helperSettings.removeEntry(editor.helper, editor.option.id, modelData.id) }
                        }
                    }
                }
            }
        }
        PillButton {
            objectName: "addApp"
            look: theme.pill("outlined", true)
            reduceMotion: theme.reduceMotion
            text: helperSettings.text("Add app…")
            onClicked: helperSettings.addApps(editor.helper, editor.option.id)
        }
        Text {
            width: editor.width
            wrapMode: Text.Wrap
            text: helperSettings.text("Desktop entry ids only. Never window titles or what you do in the app.")
            textFormat: Text.PlainText
            font: theme.font(12, "regular")
            color: theme.colors.inkSecondary
        }
    }
    Row {
        visible: editor.option.kind === "folder"
        width: editor.width
        spacing: 10
        Text {
            objectName: "folder:" + editor.option.id
            anchors.verticalCenter: parent.verticalCenter
            width: editor.width - choose.width - 10
            text: editor.option.folder || ""
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            font: theme.font(14, "regular")
            color: theme.colors.inkSecondary
        }
        PillButton {
            id: choose
            objectName: "chooseFolder"
            look: theme.pill("outlined", true)
            reduceMotion: theme.reduceMotion
            text: helperSettings.text("Choose folder…")
            onClicked: helperSettings.pickFolder()
        }
    }
    Text {
        visible: editor.option.kind === "folder"
        width: editor.width
        wrapMode: Text.Wrap
        text: helperSettings.text("Read-only. Zida never move, rename or delete your files.")
        textFormat: Text.PlainText
        font: theme.font(12, "regular")
        color: theme.colors.inkSecondary
    }
    Column {
        visible: editor.option.kind === "people"
        width: editor.width
        spacing: 8
        Repeater {
            model: editor.option.people || []
            delegate: Item {
                required property var modelData
                objectName: "person:" + modelData.entry
                width: editor.width
                height: 24
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    Text { text: modelData.name; textFormat: Text.PlainText; font: theme.font(14, "medium"); color: theme.colors.ink }
                    Text { text: modelData.zone; textFormat: Text.PlainText; font: theme.font(13, "regular"); color: theme.colors.inkSecondary }
                }
                Icon {
                    objectName: "removePerson"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    name: "xmark.circle.fill"
                    color: theme.colors.inkSecondary
                    Accessible.role: Role.Button
                    Accessible.name: helperSettings.text("Remove")
                    MouseArea { anchors.fill: parent; onClicked: helperSettings.removeEntry(editor.helper, editor.option.id, modelData.entry) }
                }
            }
        }
        Row {
            spacing: 8
            TextBox {
                id: personName
                objectName: "personName"
                width: 120
                placeholder: helperSettings.text("Name")
            }
            ChoiceMenu {
                id: personZone
                objectName: "personZone"
                width: editor.width - 120 - add.width - 16
                listHeight: 240
                options: editor.option.kind === "people" ? helperSettings.zones().map(z => ({value: z, label: z})) : []
                selection: helperSettings.zone()
                onChosen: (value) => selection = value
            }
            PillButton {
                id: add
                objectName: "addPerson"
                look: theme.pill("outlined", true)
                reduceMotion: theme.reduceMotion
                text: helperSettings.text("Add")
                onClicked: if (helperSettings.addPerson(editor.helper, editor.option.id, personName.text, personZone.selection)) personName.text = ""
            }
        }
    }
    Loader {
        active: editor.option.kind === "list"
        visible: active
        width: editor.width
        sourceComponent: OptionListEditor {
            objectName: "list:" + editor.option.id
            helper: editor.helper
            option: editor.option.id
        }
    }
    Text {
        visible: editor.option.hint !== "" && ["text", "people", "list"].indexOf(editor.option.kind) >= 0
        width: editor.width
        wrapMode: Text.Wrap
        text: editor.option.hint
        textFormat: Text.PlainText
        font: theme.font(12, "regular")
        color: theme.colors.inkSecondary
    }
}
