import QtQuick
import Kobble.Enums
import QtQuick.Templates as T
import ".."
import "../kit"
import "../leaving"

// The special delivery desk: who it goes to and how, the pet, the mood and how much, what it
// starts from, its steps, its timeline and notices, and the footer that previews, saves and
// sends. Everything on it comes from `desk.view`; friends' names and the words of a delivery are
// shown as plain text.
Rectangle {
    id: view

    // The friend it is for; empty: none.
    property string friendID
    readonly property var v: desk.view

    objectName: "deliveryDeskView"
    implicitWidth: 720
    implicitHeight: 760
    color: theme.colors.surface
    LayoutMirroring.enabled: theme.rightToLeft
    LayoutMirroring.childrenInherit: true

    Component.onCompleted: desk.start(friendID)
    Component.onDestruction: desk.disappear()
    // The guest may go and a route may come while the desk is open.
    Timer { interval: 1000; repeat: true; running: true; onTriggered: desk.refresh() }

    Shortcut {
        sequence: "Ctrl+Return"
        enabled: view.v.footer.canPreview && !view.v.footer.playing
        onActivated: desk.preview()
    }

    component RowLabel: Text {
        width: 74
        horizontalAlignment: Text.AlignLeft
        textFormat: Text.PlainText
        font: theme.font(12, "semibold", 0.5)
        color: theme.colors.inkSecondary
    }
    component Hint: Text {
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        font: theme.font(12, "regular")
        color: theme.colors.inkSecondary
    }

    Flickable {
        id: page
        objectName: "deskPage"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: divider.top }
        contentHeight: composer.height + 36
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: composer
            x: 24
            y: 18
            width: page.width - 48
            spacing: 14

            Row {
                // The whole width, so that a mirrored row starts at the reading edge.
                width: composer.width
                spacing: 12
                RowLabel { anchors.verticalCenter: parent.verticalCenter; text: desk.text("recipient|To") }
                DeskMenu {
                    objectName: "recipient"
                    title: view.v.recipient.title
                    options: view.v.recipient.friends
                    enabled: view.v.recipient.enabled
                    accessibleName: desk.text("Send to")
                    onChosen: value => desk.chooseRecipient(value)
                }
            }
            Row {
                width: composer.width
                spacing: 12
                RowLabel { topPadding: 4; text: desk.text("Route") }
                Column {
                    spacing: 6
                    PillSegments {
                        objectName: "route"
                        anchors.left: parent.left
                        // As wide as its labels need, within the row.
                        width: Math.min(implicitWidth, composer.width - 86)
                        compact: true
                        options: view.v.route.segments.map(o => ({value: o.value, label: o.label, bg: theme.colors.segmentThumb, fg: theme.colors.ink}))
                        selection: view.v.route.selected
                        // A pending delivery went online and is asked about there.
                        enabled: view.v.route.enabled
                        onChosen: value => desk.chooseRoute(value)
                        Accessible.name: desk.text("Send route")
                        Accessible.description: desk.text("Choose whether this delivery goes on this network or online. It is never sent the other way.")
                    }
                    Hint { objectName: "routeHint"; width: composer.width - 86; text: view.v.route.hint }
                }
            }
            Row {
                width: composer.width
                spacing: 12
                RowLabel { anchors.verticalCenter: parent.verticalCenter; text: desk.text("Pet") }
                Repeater {
                    // By count, as the steps below: a change elsewhere on the desk keeps the buttons.
                    model: view.v.pets.length
                    T.AbstractButton {
                        required property int index
                        readonly property var modelData: view.v.pets[index]
                        objectName: "pet-" + modelData.name
                        width: 58; height: 58
                        Accessible.name: modelData.name
                        Accessible.checkable: true
                        Accessible.checked: modelData.selected
                        opacity: modelData.selected ? 1 : 0.85
                        onClicked: desk.choosePet(modelData.id)
                        contentItem: Rectangle {
                            radius: width / 2
                            color: parent.modelData.selected ? theme.colors.selectedFill : "transparent"
                            border.width: parent.modelData.selected ? 3 : 1.5
                            border.color: parent.modelData.selected ? theme.colors.ink : theme.colors.line
                            Image { Accessible.ignored: true; anchors.fill: parent; anchors.margins: 5; source: "image://deskpets/" + parent.parent.modelData.id; sourceSize: Qt.size(84, 84) }
                        }
                    }
                }
                Text {
                    objectName: "petName"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: text !== ""
                    text: view.v.petName
                    textFormat: Text.PlainText
                    font: theme.font(15, "semibold")
                    color: theme.colors.ink
                }
                T.AbstractButton {
                    id: outfit
                    objectName: "costume"
                    anchors.verticalCenter: parent.verticalCenter
                    checkable: true
                    checked: view.v.costume
                    implicitWidth: outfitLabel.implicitWidth + 24
                    implicitHeight: 24
                    text: desk.text("In its outfit")
                    Accessible.role: Role.CheckBox
                    Accessible.name: text
                    onToggled: desk.setCostume(checked)
                    contentItem: Item {
                        Rectangle {
                            id: outfitBox
                            width: 16; height: 16; radius: 4
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            border.width: 1.5; border.color: theme.colors.ink
                            color: outfit.checked ? theme.colors.ink : "transparent"
                        }
                        Text {
                            id: outfitLabel
                            anchors.left: outfitBox.right
                            anchors.leftMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            text: outfit.text
                            textFormat: Text.PlainText
                            font: theme.font(13, "regular")
                            color: theme.colors.ink
                        }
                    }
                }
            }
            Row {
                width: composer.width
                spacing: 12
                RowLabel { topPadding: 8; text: desk.text("Mood") }
                Flow {
                    width: composer.width - 86
                    spacing: 8
                    Repeater {
                        model: view.v.moods.length
                        T.AbstractButton {
                            required property int index
                            readonly property var modelData: view.v.moods[index]
                            objectName: "mood-" + modelData.id
                            height: 34
                            width: chip.implicitWidth + 24
                            Accessible.name: modelData.name
                            Accessible.checkable: true
                            Accessible.checked: modelData.selected
                            onClicked: desk.setMood(modelData.id)
                            background: Rectangle {
                                radius: height / 2
                                color: parent.modelData.selected ? parent.modelData.tint : "transparent"
                                border.width: 2
                                border.color: parent.modelData.selected ? theme.colors.ink : theme.colors.line
                            }
                            contentItem: Row {
                                id: chip
                                leftPadding: 12
                                spacing: 6
                                Rectangle { width: 9; height: 9; radius: 4.5; anchors.verticalCenter: parent.verticalCenter; color: parent.parent.modelData.ink }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: parent.parent.modelData.name
                                    textFormat: Text.PlainText
                                    font: theme.font(14, "semibold")
                                    color: parent.parent.modelData.selected ? parent.parent.modelData.ink : theme.colors.inkTertiary
                                }
                            }
                        }
                    }
                }
            }
            Row {
                width: composer.width
                spacing: 12
                RowLabel { anchors.verticalCenter: parent.verticalCenter; text: desk.text("How much") }
                PillSegments {
                    objectName: "level"
                    width: 96 * view.v.levels.length + 8
                    compact: true
                    options: view.v.levels.map(l => ({value: l.id, label: l.name, bg: theme.colors.segmentThumb, fg: theme.colors.ink}))
                    selection: (view.v.levels.find(l => l.selected) || {id: -1}).id
                    onChosen: value => desk.setLevel(value)
                    Accessible.name: desk.text("How much")
                }
                Hint { anchors.verticalCenter: parent.verticalCenter; text: desk.text("Bigger moves, quicker words.") }
            }

            Column {
                width: parent.width
                spacing: 8
                Rectangle {
                    width: parent.width
                    height: box.implicitHeight + 24
                    radius: 14
                    color: theme.colors.selectedFill
                    border.width: 1
                    border.color: theme.colors.warmLine
                    Flow {
                        id: box
                        x: 12; y: 12
                        width: parent.width - 24
                        spacing: 10
                        Column {
                            spacing: 2
                            Text { text: desk.text("Start from").toUpperCase(); textFormat: Text.PlainText; font: theme.font(11, "semibold", 0.5); color: theme.colors.warmInk }
                            DeskMenu {
                                objectName: "template"
                                title: view.v.template.title
                                options: view.v.template.menu
                                accessibleName: desk.text("Start from a template")
                                onChosen: value => desk.startFrom(value)
                            }
                        }
                        Repeater {
                            // By count: a field keeps its focus while the lines refill.
                            model: view.v.template.blanks.length
                            Column {
                                id: blank
                                required property int index
                                readonly property var slot: view.v.template.blanks[index]
                                spacing: 2
                                Text { text: blank.slot.label.toUpperCase(); textFormat: Text.PlainText; font: theme.font(11, "semibold", 0.5); color: theme.colors.warmInk }
                                LineField {
                                    objectName: "blank-" + blank.slot.id
                                    width: 180
                                    placeholder: blank.slot.example
                                    text: blank.slot.value
                                    input.Accessible.name: blank.slot.label
                                    input.Accessible.description: blank.slot.example
                                    onTextChanged: if (text !== blank.slot.value) desk.setBlank(blank.slot.id, text)
                                }
                            }
                        }
                    }
                }
                Hint { width: parent.width; text: desk.text("Typed by you. Nothing is read from your calendar, reminders or anything else on this computer.") }
            }

            Column {
                width: parent.width
                Text { width: parent.width; horizontalAlignment: Text.AlignLeft; bottomPadding: 6; text: desk.text("How it goes"); textFormat: Text.PlainText; font: theme.font(15, "semibold"); color: theme.colors.ink }
                Rectangle { width: parent.width; height: 1; color: theme.colors.line }
                FixedRow {
                    width: parent.width
                    symbol: "→"
                    name: desk.text("Arrives")
                    pick: view.v.enter
                    seconds: view.v.enterSeconds
                    menuName: "enter"
                    onChosen: value => desk.setEnter(value)
                }
                Repeater {
                    // By count: a row keeps its field while its beat changes.
                    model: view.v.beats.length
                    Column {
                        required property int index
                        width: parent.width
                        BeatRow { width: parent.width; beat: view.v.beats[parent.index] }
                        Rectangle { width: parent.width; height: 1; color: theme.colors.line }
                    }
                }
                FixedRow {
                    width: parent.width
                    symbol: "←"
                    name: desk.text("Leaves")
                    pick: view.v.exit
                    seconds: view.v.exitSeconds
                    menuName: "exit"
                    onChosen: value => desk.setExit(value)
                }
                Flow {
                    width: parent.width
                    topPadding: 10
                    spacing: 10
                    PillButton {
                        objectName: "addStep"
                        look: theme.pill("outlined", true)
                        reduceMotion: theme.reduceMotion
                        text: view.v.addTitle
                        enabled: view.v.canAdd
                        onClicked: desk.addStep()
                    }
                    Text { height: 32; verticalAlignment: Text.AlignVCenter; text: desk.text("Good for"); textFormat: Text.PlainText; font: theme.font(13, "regular"); color: theme.colors.inkSecondary }
                    DeskMenu {
                        objectName: "good"
                        title: view.v.good.title
                        options: view.v.good.options
                        accessibleName: desk.text("Good for")
                        onChosen: value => desk.setGood(value)
                    }
                    Hint { height: 32; verticalAlignment: Text.AlignVCenter; text: desk.text("then it is only text in their panel") }
                }
            }

            Column {
                width: parent.width
                spacing: 6
                Item {
                    width: parent.width
                    height: counterText.implicitHeight
                    Text { anchors.left: parent.left; text: desk.text("Timeline"); textFormat: Text.PlainText; font: theme.font(15, "semibold"); color: theme.colors.ink }
                    Text { id: counterText; objectName: "timelineCounter"; anchors.right: parent.right; text: view.v.counter; textFormat: Text.PlainText; font: theme.font(12, "regular"); color: theme.colors.inkSecondary }
                }
                Rectangle {
                    id: bar
                    objectName: "timelineBar"
                    width: parent.width
                    height: 16
                    radius: 5
                    color: theme.colors.segmentTrack
                    Accessible.ignored: true
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        Repeater {
                            id: segments
                            readonly property var parts: { view.v; return desk.segments(bar.width) }
                            model: parts.length
                            Rectangle {
                                required property int index
                                readonly property var modelData: segments.parts[index]
                                width: modelData.width
                                height: bar.height
                                radius: 3
                                color: modelData.fixed ? theme.colors.goldLight : theme.colors.primary
                            }
                        }
                    }
                }
            }

            Repeater {
                model: view.v.notices
                Rectangle {
                    required property var modelData
                    objectName: modelData.warm ? "warmNotice" : "infoNotice"
                    Accessible.role: Role.StaticText
                    Accessible.name: modelData.text
                    width: composer.width
                    height: noticeText.implicitHeight + 20
                    radius: 12
                    color: modelData.warm ? "#FFF6D6" : theme.colors.softFill
                    Text {
                        id: noticeText
                        x: 10; y: 10
                        width: parent.width - 20
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.Wrap
                        text: (parent.modelData.warm ? "⚠  " : "ⓘ  ") + parent.modelData.text
                        textFormat: Text.PlainText
                        font: theme.font(13, "regular")
                        color: parent.modelData.warm ? "#6B4A00" : theme.colors.ink
                    }
                }
            }
        }
    }

    Rectangle { id: divider; anchors.bottom: footer.top; width: parent.width; height: 1; color: theme.colors.line }

    Item {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        // Send goes under the other buttons when a language's labels leave no room beside them.
        readonly property bool stacked: buttons.width + sendColumn.width + 24 * 2 + 16 > width
        height: (stacked ? buttons.height + 12 + sendColumn.height : Math.max(buttons.height, sendColumn.height)) + 28
        Row {
            id: buttons
            anchors.left: parent.left
            anchors.leftMargin: 24
            y: footer.stacked ? 14 : (footer.height - height) / 2
            spacing: 10
            PillButton {
                objectName: view.v.footer.playing ? "stop" : "preview"
                look: theme.pill("primary", false)
                reduceMotion: theme.reduceMotion
                text: view.v.footer.playing ? desk.text("Stop") : desk.text("Preview on my desktop")
                enabled: view.v.footer.playing || view.v.footer.canPreview
                onClicked: view.v.footer.playing ? desk.stop() : desk.preview()
            }
            PillButton {
                objectName: "saveTemplate"
                look: theme.pill("outlined", false)
                reduceMotion: theme.reduceMotion
                text: desk.text("Save as my template")
                enabled: view.v.footer.canPreview
                onClicked: desk.askToSave()
            }
        }
        Column {
            id: sendColumn
            anchors.right: parent.right
            anchors.rightMargin: 24
            y: footer.stacked ? buttons.y + buttons.height + 12 : (footer.height - height) / 2
            spacing: 3
            PillButton {
                objectName: "send"
                anchors.right: parent.right
                look: theme.pill(view.v.footer.sendPrimary ? "primary" : "outlined", false)
                reduceMotion: theme.reduceMotion
                text: view.v.footer.sendLabel
                enabled: view.v.footer.canSend
                Accessible.description: view.v.footer.sendHint
                onClicked: desk.send()
            }
            Text { anchors.right: parent.right; text: view.v.footer.caption; textFormat: Text.PlainText; font: theme.font(11, "regular"); color: theme.colors.inkSecondary }
            Text {
                objectName: "limitLine"
                anchors.right: parent.right
                visible: text !== ""
                text: view.v.footer.limitLine
                textFormat: Text.PlainText
                font: theme.font(11, "regular")
                color: theme.colors.inkSecondary
            }
            Text {
                objectName: "sendWithheld"
                anchors.right: parent.right
                visible: text !== ""
                text: view.v.footer.sendWithheld
                textFormat: Text.PlainText
                font: theme.font(11, "regular")
                color: theme.colors.inkSecondary
            }
        }
    }

    ActionOutcomeBanner {
        objectName: "sendBanner"
        visible: view.v.banner.title !== undefined
        x: 24
        width: parent.width - 48
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 78
        outcome: visible ? view.v.banner : ({kind: "working", title: ""})
        choices: view.v.bannerButtons
        onChose: (label) => desk.bannerChose(label)
        onDismissed: desk.dismissOutcome()
    }

    // "Name this template".
    Rectangle {
        objectName: "namePrompt"
        visible: view.v.askingName
        anchors.fill: parent
        Accessible.role: Role.Dialog
        Accessible.name: desk.text("Name this template")
        color: "#66000000"
        MouseArea { anchors.fill: parent }
        Rectangle {
            anchors.centerIn: parent
            width: 320
            height: prompt.implicitHeight + 36
            radius: 14
            color: theme.colors.surface
            Column {
                id: prompt
                x: 18; y: 18
                width: parent.width - 36
                spacing: 12
                Text { text: desk.text("Name this template"); textFormat: Text.PlainText; font: theme.font(16, "semibold"); color: theme.colors.ink }
                LineField {
                    id: nameField
                    objectName: "templateName"
                    width: parent.width
                    placeholder: desk.text("Name")
                    text: view.v.saveName
                    input.Accessible.name: desk.text("Name this template")
                }
                Row {
                    anchors.right: parent.right
                    spacing: 10
                    PillButton { objectName: "cancelName"; look: theme.pill("outlined", true); text: desk.text("Cancel"); onClicked: desk.cancelSave() }
                    PillButton { objectName: "saveName"; look: theme.pill("primary", true); text: desk.text("Save"); onClicked: desk.save(nameField.text) }
                }
            }
        }
    }
}
