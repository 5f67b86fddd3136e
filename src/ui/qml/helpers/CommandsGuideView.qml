import QtQuick
import Kobble.Enums
import ".."
import "../kit"
import "../panel"

// Six steps that teach how to reach the pets from a terminal, a keyboard shortcut or a script:
// each thing to ask as its kobble command and its method on the session bus, filled in with an
// example pet. "Try it" runs the very answer the command gives and shows it under its row; only
// one answer shows at a time, and every step change clears it.
Rectangle {
    id: guide

    readonly property var steps: ["hello", "ask", "pets", "everyday", "more", "focus"]
    property int step: 0
    property string picked: ""
    // {row, text} of the last answer tried; null for none.
    property var answer: null
    readonly property string pet: { commandsGuide.revision; return commandsGuide.example(guide.picked) }
    readonly property var pets: { commandsGuide.revision; return commandsGuide.pets() }

    objectName: "commandsGuide"
    LayoutMirroring.enabled: theme.rightToLeft
    LayoutMirroring.childrenInherit: true
    color: theme.colors.surface
    implicitWidth: 640
    implicitHeight: 660

    function go(by) {
        guide.answer = null
        guide.step = Math.max(0, Math.min(guide.steps.length - 1, guide.step + by))
    }
    function show(row, text) {
        guide.answer = {row: row, text: text}
        panel.announce(text, 50)
    }

    Connections {
        target: commandsGuide
        function onAnswered(row, text) { guide.show(row, text) }
    }

    component Header: Column {
        property string title
        property string subtitle
        width: parent.width
        spacing: 8
        Text { width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: parent.title; textFormat: Text.PlainText; font: theme.font(28, "semibold"); color: theme.colors.ink; Accessible.role: Role.Heading }
        Text { width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: parent.subtitle; textFormat: Text.PlainText; font: theme.font(15, "regular"); color: theme.colors.inkSecondary }
    }
    component Card: Rectangle {
        default property alias content: inner.data
        property real padding: 12
        property color fill: theme.colors.surface
        width: parent.width
        height: inner.implicitHeight + 2 * padding
        radius: 14
        color: fill
        border.width: 1
        border.color: theme.colors.line
        Column { id: inner; x: parent.padding; y: parent.padding; width: parent.width - 2 * parent.padding; spacing: 6 }
    }
    component Numbered: Card {
        id: numbered
        property string number
        property string title
        property string detail
        // A button under the detail, when it has a label.
        property string button
        property string buttonName
        signal pressed()
        padding: 16
        Row {
            width: parent.width
            spacing: 14
            Rectangle {
                visible: numbered.number !== ""
                width: 28
                height: 28
                radius: 14
                color: theme.colors.primary
                Text { anchors.centerIn: parent; text: panel.number(Number(numbered.number)); textFormat: Text.PlainText; font: theme.font(15, "semibold"); color: theme.colors.onPrimary }
            }
            Column {
                width: parent.width - (numbered.number !== "" ? 42 : 0)
                spacing: 6
                Text { width: parent.width; horizontalAlignment: Text.AlignLeft; text: numbered.title; textFormat: Text.PlainText; font: theme.font(15, "semibold"); color: theme.colors.ink }
                Text { width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: numbered.detail; textFormat: Text.PlainText; font: theme.font(14, "regular"); color: theme.colors.inkSecondary }
                PillButton {
                    objectName: numbered.buttonName
                    visible: numbered.button !== ""
                    look: theme.pill("secondary", true)
                    reduceMotion: theme.reduceMotion
                    text: numbered.button
                    onClicked: numbered.pressed()
                }
            }
        }
    }
    // The answer of a row, as a speech bubble.
    component Speech: Card {
        id: speech
        property string text
        fill: theme.colors.infoFill
        Accessible.role: Role.StaticText
        Accessible.name: text
        Row {
            width: parent.width
            spacing: 8
            Icon { width: 14; height: 14; name: "text.bubble.fill"; color: theme.colors.inkSecondary }
            Text { objectName: "answerText"; width: parent.width - 22; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: speech.text; textFormat: Text.PlainText; font: theme.font(14, "regular"); color: theme.colors.ink }
        }
    }
    // One thing to ask: its command, its method, what it does, and "Try it" when it answers.
    component Phrase: Column {
        id: phrase
        required property string row
        property bool tries: false
        property string forPet: ""
        readonly property var said: { commandsGuide.revision; return commandsGuide.phrase(phrase.row, phrase.forPet) }
        objectName: "phrase:" + row
        width: parent.width
        spacing: 8
        Card {
            Item {
                width: parent.width
                height: Math.max(texts.implicitHeight, tryButton.visible ? tryButton.height : 0)
                Column {
                    id: texts
                    width: parent.width - (tryButton.visible ? tryButton.width + 8 : 0)
                    spacing: 4
                    Text { objectName: "command"; width: parent.width; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; text: phrase.said.command || ""; textFormat: Text.PlainText; font: theme.font(15, "semibold"); color: theme.colors.ink }
                    Text { objectName: "method"; width: parent.width; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; text: phrase.said.method || ""; textFormat: Text.PlainText; font: theme.font(12, "regular"); color: theme.colors.inkSecondary }
                    Text { width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: phrase.said.detail || ""; textFormat: Text.PlainText; font: theme.font(13, "regular"); color: theme.colors.inkSecondary }
                }
                PillButton {
                    id: tryButton
                    objectName: "tryIt"
                    visible: phrase.tries
                    anchors.right: parent.right
                    look: theme.pill("outlined", true)
                    reduceMotion: theme.reduceMotion
                    text: panel.text("Try it")
                    Accessible.name: panel.text("Try it: {phrase}", {phrase: phrase.said.command || ""})
                    onClicked: guide.show(phrase.row, commandsGuide.tryIt(phrase.row, phrase.forPet))
                }
            }
        }
        Speech {
            visible: guide.answer !== null && guide.answer.row === phrase.row
            text: visible ? guide.answer.text : ""
        }
    }

    Flickable {
        id: scroll
        objectName: "guideScroll"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: bar.top
        contentHeight: content.implicitHeight + 44
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Loader {
            id: content
            x: 36
            y: 32
            width: scroll.width - 72
            sourceComponent: [hello, ask, petsStep, everyday, more, focus][guide.step]
        }
    }

    Component {
        id: hello
        Column {
            spacing: 14
            Header {
                title: panel.text("Talk to your pets")
                subtitle: panel.text("Type a command in a terminal, run it from a keyboard shortcut, or call it from a script. Kobble only receives what you asked for.")
            }
            Numbered {
                number: "1"
                title: panel.text("Open a terminal")
                detail: panel.text("Any terminal works: the kobble command talks to Kobble while it runs.")
            }
            Numbered {
                number: "2"
                title: panel.text("Or give it a keyboard shortcut")
                detail: panel.text("Kobble's own hotkeys and your desktop's keyboard settings can run a command, like kobble brb.")
                button: panel.text("Open keyboard settings")
                buttonName: "openKeyboardSettings"
                onPressed: commandsGuide.openKeyboardSettings()
            }
            Numbered {
                number: "3"
                title: panel.text("Scripts can call it too")
                detail: panel.text("Every command is also a method of app.kobble.Kobble.Actions on your session bus. The next pages show both.")
            }
        }
    }
    Component {
        id: ask
        Column {
            spacing: 14
            Header { title: panel.text("Ask your pets"); subtitle: panel.text("Tap Try it to see what the pets would answer.") }
            Repeater {
                model: ["whatsNext", "howAreZida", "score"]
                delegate: Phrase { required property string modelData; row: modelData; tries: true }
            }
        }
    }
    Component {
        id: petsStep
        Column {
            spacing: 14
            Header { title: panel.text("Tell a pet what to do"); subtitle: panel.text("Name the pet. Try it does the real thing, right now.") }
            Flow {
                objectName: "petChooser"
                visible: guide.pets.length >= 2
                width: parent.width
                spacing: 8
                Repeater {
                    model: guide.pets
                    delegate: Rectangle {
                        required property var modelData
                        readonly property bool chosen: modelData.id === guide.pet
                        objectName: "petChip:" + modelData.name
                        width: chipName.implicitWidth + 24
                        height: chipName.implicitHeight + 10
                        radius: height / 2
                        color: chosen ? theme.colors.selectedFill : theme.colors.surface
                        border.width: 1
                        border.color: chosen ? theme.colors.primary : theme.colors.line
                        Accessible.role: Role.Button
                        Accessible.name: modelData.name
                        Accessible.selected: chosen
                        Text { id: chipName; anchors.centerIn: parent; text: parent.modelData.name; textFormat: Text.PlainText; font: theme.font(13, "medium"); color: theme.colors.ink }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                guide.picked = parent.modelData.id
                                guide.answer = null
                            }
                        }
                    }
                }
            }
            Phrase { visible: guide.pet !== ""; row: "treat"; tries: true; forPet: guide.pet }
            Phrase { visible: guide.pet !== ""; row: "nap"; tries: true; forPet: guide.pet }
        }
    }
    Component {
        id: everyday
        Column {
            spacing: 12
            Header { title: panel.text("Everyday commands"); subtitle: panel.text("Some ask for more, like what to remind you of.") }
            Repeater {
                model: ["brb", "remind", "focus", "showZida", "say"]
                delegate: Phrase { required property string modelData; row: modelData; forPet: guide.pet }
            }
        }
    }
    Component {
        id: more
        Column {
            spacing: 14
            Header {
                title: panel.text("More commands")
                subtitle: panel.text("Every action is a command and a method on the session bus. Bind one to a shortcut, name it anything, and it is one key away.")
            }
            Column {
                visible: guide.pet !== ""
                width: parent.width
                spacing: 8
                Text { text: panel.text("For the pet, now"); textFormat: Text.PlainText; font: theme.font(13, "semibold"); color: theme.colors.inkSecondary }
                Flow {
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: ["pat", "home", "back"]
                        delegate: PillButton {
                            required property string modelData
                            readonly property var said: { commandsGuide.revision; return commandsGuide.phrase(modelData, guide.pet) }
                            objectName: "tryChip:" + modelData
                            look: theme.pill("outlined", true)
                            reduceMotion: theme.reduceMotion
                            text: said.command
                            Accessible.name: said.detail
                            onClicked: commandsGuide.tryLater(modelData, guide.pet)
                        }
                    }
                }
                Speech {
                    objectName: "chipAnswer"
                    visible: guide.answer !== null && ["pat", "home", "back"].indexOf(guide.answer.row) >= 0
                    text: visible ? guide.answer.text : ""
                }
            }
            Repeater {
                model: ["surprise", "agent", "holdCopied", "holdNote", "sitUp"]
                delegate: Phrase { required property string modelData; row: modelData }
            }
        }
    }
    Component {
        id: focus
        Column {
            spacing: 14
            Header {
                title: panel.text("Quiet during do not disturb")
                subtitle: panel.text("When your desktop's do not disturb is on, the pets can keep quiet too.")
            }
            Numbered {
                title: panel.text("Turn it on")
                detail: panel.text("In the helpers app, How they tell you: Quiet during do not disturb. Alerts then wait and the pets stay out of the way until it ends. A key in your keyboard settings can switch do not disturb.")
                button: panel.text("Open keyboard settings")
                buttonName: "openFocusSettings"
                onPressed: commandsGuide.openKeyboardSettings()
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                text: panel.text("Kobble is only told that do not disturb is on, never why.")
                textFormat: Text.PlainText
                font: theme.font(13, "regular")
                color: theme.colors.inkSecondary
            }
        }
    }

    Item {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: next.height + 44
        PillButton {
            objectName: "guideBack"
            anchors.left: parent.left
            anchors.leftMargin: 22
            anchors.verticalCenter: parent.verticalCenter
            opacity: guide.step === 0 ? 0 : 1
            enabled: guide.step > 0
            look: theme.pill("outlined", false)
            reduceMotion: theme.reduceMotion
            text: panel.text("Back")
            onClicked: guide.go(-1)
        }
        Row {
            objectName: "stepDots"
            anchors.centerIn: parent
            spacing: 6
            Accessible.role: Role.StaticText
            Accessible.name: panel.text("Step {n} of {total}", {n: guide.step + 1, total: guide.steps.length})
            Repeater {
                model: guide.steps.length
                delegate: Rectangle {
                    required property int index
                    width: 7
                    height: 7
                    radius: 3.5
                    color: index === guide.step ? theme.colors.ink : theme.colors.dashLine
                }
            }
        }
        PillButton {
            id: next
            objectName: "guideNext"
            anchors.right: parent.right
            anchors.rightMargin: 22
            anchors.verticalCenter: parent.verticalCenter
            look: theme.pill("primary", false)
            reduceMotion: theme.reduceMotion
            text: guide.step === guide.steps.length - 1 ? panel.text("Done") : panel.text("Next")
            onClicked: guide.step === guide.steps.length - 1 ? commandsGuide.close() : guide.go(1)
        }
    }
    Shortcut { sequences: ["Return", "Enter"]; onActivated: next.clicked() }
}
