import QtQuick
import Kobble.Enums
import ".."
import "../kit"
import "../settings"
import "../panel"

// Everything the user sets for one helper, one section under the other: the header with its
// switch, what it will do, what starts it, its options, who brings its alerts and how, a sound,
// and the lines that feed the finished-commands helper from the user's shell. `inApp` when it stands inside a panel app.
Column {
    id: page

    required property string helper
    property bool inApp: false
    readonly property var page: { helperSettings.revision; return helperSettings.options(page.helper) }

    spacing: 18

    component Box: Rectangle {
        default property alias content: inner.data
        width: page.width
        height: inner.implicitHeight + 28
        radius: 14
        color: theme.colors.infoFill
        Row { id: inner; x: 14; y: 14; width: parent.width - 28; spacing: 10 }
    }

    Row {
        objectName: "header"
        width: page.width
        spacing: 14
        Image {
            objectName: "avatar"
            width: page.inApp ? 44 : 58
            height: width
            sourceSize: Qt.size(width * 2, height * 2)
            source: page.page.found ? "image://helperpets/" + page.helper + "/" + helperSettings.revision : ""
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: page.width - (page.inApp ? 44 : 58) - toggle.width - 28
            spacing: 2
            Text {
                objectName: "name"
                width: parent.width
                text: page.page.name || ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: theme.font(page.inApp ? 17 : 24, "semibold")
                color: theme.colors.ink
            }
            Text {
                objectName: "uses"
                width: parent.width
                text: page.page.uses || ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: theme.font(14, "regular")
                color: theme.colors.inkSecondary
            }
        }
        PetToggle {
            id: toggle
            objectName: "helperSwitch"
            anchors.verticalCenter: parent.verticalCenter
            enabled: !page.page.comingSoon
            opacity: enabled ? 1 : 0.5
            checked: !!page.page.on
            onToggled: (on) => helperSettings.setHelper(page.helper, on)
        }
    }
    Box {
        objectName: "comingSoon"
        visible: !!page.page.comingSoon
        Icon { name: "hourglass"; width: 18; height: 18; color: theme.colors.ink }
        Text { text: helperSettings.text("Coming soon"); textFormat: Text.PlainText; font: theme.font(15, "semibold"); color: theme.colors.ink }
    }
    Box {
        objectName: "preview"
        Icon { name: "clock.badge.checkmark"; width: 18; height: 18; color: theme.colors.ink }
        Text {
            objectName: "previewText"
            width: parent.width - 30
            text: page.page.preview || ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: theme.font(15, "regular")
            color: theme.colors.ink
        }
    }
    Text {
        objectName: "trigger"
        width: page.width
        text: page.page.trigger || ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: theme.font(13, "regular")
        color: theme.colors.inkSecondary
    }
    // By count, so that a change stored while typing keeps the editors and their focus.
    Repeater {
        model: (page.page.options || []).length
        delegate: OptionEditor {
            required property int index
            objectName: "option:" + option.id
            helper: page.helper
            option: page.page.options[index]
        }
    }
    // The helpers whose list has an editor of its own.
    Loader {
        active: page.helper === "parcel" && !page.page.comingSoon
        visible: active
        width: page.width
        sourceComponent: ParcelsEditor {}
    }
    Loader {
        active: page.helper === "status" && !page.page.comingSoon
        visible: active
        width: page.width
        sourceComponent: StatusServicePicker {}
    }
    Loader {
        active: page.helper === "flight" && !page.page.comingSoon
        visible: active
        width: page.width
        sourceComponent: FlightTripsEditor {}
    }
    Loader {
        active: page.helper === "scores" && !page.page.comingSoon
        visible: active
        width: page.width
        sourceComponent: ScoresTeamPicker {}
    }
    // How a followed feed or a port check is read, once the user's list holds one.
    Text {
        readonly property string note: { helperSettings.revision; return optionLists.note(page.helper) }
        objectName: "listNote"
        visible: note !== ""
        width: page.width
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        text: note
        textFormat: Text.PlainText
        font: theme.font(12, "regular")
        color: theme.colors.inkSecondary
    }
    Column {
        objectName: "who"
        visible: !!page.page.showWho
        width: page.width
        spacing: 10
        OptionHeader {
            title: page.page.who ? page.page.who.title : ""
            isDefault: page.page.who ? page.page.who.isDefault : true
            onReset: helperSettings.resetChoice(page.helper, "pet")
        }
        Row {
            spacing: 8
            Repeater {
                model: page.page.who ? page.page.who.pets : []
                delegate: Rectangle {
                    required property var modelData
                    objectName: "pet:" + modelData.name
                    width: 84
                    height: 90
                    radius: 14
                    color: modelData.selected ? theme.colors.selectedFill : theme.colors.surface
                    border.width: 2
                    border.color: modelData.selected ? theme.colors.ink : theme.colors.line
                    Accessible.role: Role.Button
                    Accessible.name: modelData.name
                    Accessible.checked: modelData.selected
                    Column {
                        anchors.centerIn: parent
                        spacing: 2
                        Image {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 46
                            height: 46
                            sourceSize: Qt.size(92, 92)
                            source: "image://pets/" + modelData.id + "/" + helperSettings.revision
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 76
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            text: modelData.name
                            textFormat: Text.PlainText
                            font: theme.font(13, "medium")
                            color: theme.colors.ink
                        }
                    }
                    MouseArea { anchors.fill: parent; onClicked: helperSettings.choosePet(page.helper, modelData.id) }
                }
            }
        }
    }
    Column {
        objectName: "how"
        visible: !!page.page.showHow
        width: page.width
        spacing: 10
        OptionHeader {
            title: helperSettings.text("How")
            isDefault: page.page.how ? page.page.how.isDefault : true
            onReset: helperSettings.resetChoice(page.helper, "delivery")
        }
        Flow {
            width: page.width
            spacing: 8
            Repeater {
                model: page.page.how ? page.page.how.chips : []
                delegate: OptionChip {
                    required property var modelData
                    objectName: "style:" + modelData.value
                    label: modelData.label
                    selected: modelData.selected
                    onClicked: helperSettings.chooseStyle(page.helper, modelData.value)
                }
            }
        }
    }
    Column {
        objectName: "sound"
        visible: !!page.page.showSound
        width: page.width
        spacing: 10
        OptionHeader {
            title: helperSettings.text("Sound")
            isDefault: page.page.sound ? page.page.sound.isDefault : true
            onReset: helperSettings.resetChoice(page.helper, "sound")
        }
        PetToggle {
            objectName: "soundSwitch"
            width: page.width
            text: helperSettings.text("A soft sound when it arrives")
            checked: page.page.sound ? page.page.sound.on : false
            onToggled: (on) => helperSettings.setSound(page.helper, on)
        }
    }
    Column {
        objectName: "snippets"
        visible: (page.page.snippets || []).length > 0
        width: page.width
        spacing: 10
        Text {
            width: page.width
            wrapMode: Text.Wrap
            text: helperSettings.text("Add one of these to your shell's start-up file (Kobble never edits your shell files):")
            textFormat: Text.PlainText
            font: theme.font(13, "regular")
            color: theme.colors.inkSecondary
        }
        Repeater {
            model: page.page.snippets || []
            delegate: CodeBox {
                required property var modelData
                required property int index
                objectName: "snippet" + index
                host: helperSettings
                caption: modelData.caption
                code: modelData.text
            }
        }
    }
    PillButton {
        objectName: "resetInApp"
        visible: page.inApp
        look: theme.pill("secondary", true)
        reduceMotion: theme.reduceMotion
        enabled: !!page.page.changed
        text: helperSettings.text(page.page.changed ? "Reset to default" : "Using defaults")
        onClicked: helperSettings.resetHelper(page.helper)
    }
}
