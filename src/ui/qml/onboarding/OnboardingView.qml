import QtQuick
import Kobble.Enums
import "../kit"
import "../panel"
import "../settings"
import ".."
import "../panel/apps"

// The first-run window: one step at a time above a bar with Back (the language menu on the
// welcome step), the progress dots and Continue. The flow starts over each time the window opens.
// Return presses the button the keyboard stands on; anywhere else, a choice included, it is Continue.
Rectangle {
    id: view
    LayoutMirroring.enabled: theme.rightToLeft
    LayoutMirroring.childrenInherit: true

    color: theme.colors.surface
    implicitWidth: 720
    implicitHeight: 600

    readonly property int rev: onboardingModel.revision
    readonly property string step: rev >= 0 ? onboardingModel.step() : ""
    function t(english, values) { return onboardingModel.text(english, values || {}) }
    function isReturn(event) { return event.key === Enums.Key_Return || event.key === Enums.Key_Enter }

    Component.onCompleted: onboardingModel.restart()

    // A button that takes Return claims it from this shortcut first (Keys.onShortcutOverride).
    Shortcut {
        sequences: ["Return", "Enter"]
        onActivated: if (view.rev >= 0 && onboardingModel.canContinue()) onboardingModel.next()
    }

    Loader {
        id: content
        objectName: "step-" + view.step
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: bar.top }
        // The bar keeps 24 points clear above it too.
        anchors { leftMargin: 40; rightMargin: 40; topMargin: 40; bottomMargin: 24 }
        sourceComponent: ({
            welcome: welcomeStep, adopt: adoptStep, names: namesStep, comfort: comfortStep,
            connection: connectionStep, uses: usesStep, home: homeStep, follow: followStep, feel: feelStep,
            tricks: tricksStep, displays: displaysStep, permissions: permissionsStep, login: loginStep
        })[view.step]
    }

    Item {
        id: bar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 24 }
        height: 40

        LanguageMenu {
            objectName: "languageMenu"
            visible: view.step === "welcome"
            // Anchored, not placed at x 0, so a mirrored layout puts it opposite Continue.
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            title: view.rev >= 0 ? onboardingModel.languageTitle() : ""
            items: onboardingModel.languageItems()
            label: view.t("Language")
            onChosen: (code) => onboardingModel.chooseLanguage(code)
        }
        Pill {
            objectName: "back"
            visible: view.step !== "welcome"
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            look: theme.pill("outlined", false)
            reduceMotion: theme.reduceMotion
            enabled: view.rev >= 0 && onboardingModel.canGoBack()
            text: view.t("Back")
            onClicked: onboardingModel.back()
        }
        Row {
            objectName: "dots"
            anchors.centerIn: parent
            spacing: 6
            Accessible.role: Role.StaticText
            Accessible.name: view.rev >= 0 ? view.t("Step {n} of {count}", {n: onboardingModel.position(), count: onboardingModel.stepCount()}) : ""
            Repeater {
                model: view.rev >= 0 ? onboardingModel.stepCount() : 0
                Rectangle {
                    required property int index
                    width: 7; height: 7; radius: 3.5
                    color: index + 1 === (view.rev >= 0 ? onboardingModel.position() : 0) ? theme.colors.ink : theme.colors.dashLine
                }
            }
        }
        PillButton {
            objectName: "continue"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            look: theme.pill("primary", false)
            reduceMotion: theme.reduceMotion
            enabled: view.rev >= 0 && onboardingModel.canContinue()
            text: view.rev >= 0 ? onboardingModel.forwardLabel() : ""
            onClicked: onboardingModel.next()
        }
    }

    // A pill that does something here and now: Return presses it where it has the focus. The
    // choices leave Return to Continue.
    component Pill: PillButton {
        Keys.onShortcutOverride: (event) => event.accepted = view.isReturn(event)
        reduceMotion: theme.reduceMotion
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
    }
    component Title: Text {
        Accessible.role: Role.Heading
        Accessible.name: text
        font: theme.font(28, "semibold")
        color: theme.colors.ink
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        width: parent ? parent.width : 0
    }
    component Subtitle: Text {
        font: theme.font(15, "regular")
        color: theme.colors.inkSecondary
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        width: parent ? parent.width : 0
    }
    component Portrait: Image {
        property string pet
        property string mood: "happy"
        property string pose: "sit"
        property bool scarf: false
        property int size: 96
        width: size; height: size
        sourceSize: Qt.size(size * 2, size * 2)
        source: "image://starters/" + pet + "/" + mood + "/" + pose + (scarf ? "/scarf" : "")
    }
    component Tile: Rectangle {
        id: tile
        property bool chosen: false
        signal clicked()
        radius: 16
        color: chosen ? theme.colors.primary : theme.colors.surface
        border.width: chosen ? 2.5 : 1.5
        border.color: chosen ? theme.colors.ink : theme.colors.line
        activeFocusOnTab: true
        Keys.onSpacePressed: clicked()
        Accessible.role: Role.Button
        Accessible.selected: chosen
        Accessible.focusable: true
        Accessible.onPressAction: clicked()
        MouseArea { anchors.fill: parent; onClicked: tile.clicked() }
        FocusRing { radius: tile.radius + 3 }
    }
    component ChoiceChip: Tile {
        property string text
        property bool selected: false
        chosen: selected
        radius: height / 2
        Accessible.name: text
        width: chipLabel.implicitWidth + 24
        height: 30
        Text {
            id: chipLabel
            anchors.centerIn: parent
            text: parent.text
            textFormat: Text.PlainText
            font: theme.font(13, "medium")
            color: parent.selected ? theme.colors.onPrimary : theme.colors.ink
        }
    }
    component Switch: PetToggle {
        property string field
        checked: view.rev >= 0 && onboardingModel.value(field) === true
        onToggled: (on) => onboardingModel.set(field, on)
    }
    component Dial: Column {
        property string field
        property string title
        property bool showDetail: true
        spacing: 6
        width: parent ? parent.width : 0
        Text { text: parent.title; font: theme.font(17, "semibold"); color: theme.colors.ink; textFormat: Text.PlainText }
        PillSegments {
            objectName: "dial-" + parent.field
            width: Math.min(420, parent.width)
            options: onboardingModel.options(parent.field).map(o => Object.assign({bg: theme.colors.segmentThumb, fg: theme.colors.ink}, o))
            selection: view.rev >= 0 ? onboardingModel.value(parent.field) : ""
            onChosen: (value) => onboardingModel.set(parent.field, value)
        }
        Text {
            visible: parent.showDetail
            width: parent.width
            text: view.rev >= 0 ? onboardingModel.detail(parent.field) : ""
            font: theme.font(13, "regular"); color: theme.colors.inkSecondary
            textFormat: Text.PlainText; wrapMode: Text.WordWrap
        }
    }

    Component {
        id: welcomeStep
        Column {
            spacing: 24
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: -8
                Repeater {
                    model: ["tabs", "void", "barnaby", "gerald", "duckworth"]
                    Portrait { required property string modelData; pet: modelData; mood: modelData === "void" ? "sus" : "happy" }
                }
            }
            Title { text: view.t("Super-intelligent pets that run your day."); horizontalAlignment: Text.AlignHCenter }
            Subtitle {
                text: view.t("Meeting heads-ups, timers and reminders, from pets with a story of their own. Your work stays on your computer.")
                horizontalAlignment: Text.AlignHCenter
            }
            CardBox {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 360
                Text { text: view.t("Example helper"); font: theme.font(12, "semibold"); color: theme.colors.inkSecondary; textFormat: Text.PlainText }
                Text { text: view.t("Focus · 15 minutes left"); font: theme.font(15, "semibold"); color: theme.colors.ink; textFormat: Text.PlainText }
                Text { text: view.t("halfway. you've got this."); font: theme.font(13, "regular"); color: theme.colors.inkSecondary; textFormat: Text.PlainText }
            }
            Text {
                objectName: "bringHousehold"
                anchors.horizontalCenter: parent.horizontalCenter
                text: view.t("Already use Kobble on another computer?")
                font: theme.font(13, "medium"); color: theme.colors.link
                textFormat: Text.PlainText
                activeFocusOnTab: true
                Keys.onSpacePressed: onboardingModel.bringHousehold()
                Keys.onShortcutOverride: (event) => event.accepted = view.isReturn(event)
                Keys.onReturnPressed: onboardingModel.bringHousehold()
                Keys.onEnterPressed: onboardingModel.bringHousehold()
                Accessible.role: Role.Link
                Accessible.name: text
                Accessible.focusable: true
                Accessible.onPressAction: onboardingModel.bringHousehold()
                FocusRing { radius: 4 }
                MouseArea { id: bringArea; anchors.fill: parent; hoverEnabled: true; cursorShape: Enums.PointingHandCursor
                            onClicked: onboardingModel.bringHousehold() }
            }
        }
    }

    Component {
        id: adoptStep
        Column {
            spacing: 14
            Item {
                width: parent.width; height: 36
                Title { text: view.t("Adopt your pets"); width: implicitWidth }
                Text {
                    objectName: "pickCount"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    text: view.t("{count} of {most}", {count: view.rev >= 0 ? onboardingModel.pickCount() : 0, most: 10})
                    textFormat: Text.PlainText
                    font: theme.font(15, "regular"); color: theme.colors.inkSecondary
                }
            }
            Subtitle { text: view.t("Pick at least 3, up to 10. Give them names on the next screen."); font: theme.font(14, "regular") }
            Flickable {
                id: adoptScroll
                objectName: "adoptScroll"
                width: parent.width
                height: parent.height - 90
                clip: true
                contentHeight: grid.height
                ScrollIndicator { flickable: adoptScroll }
                FollowFocus { flickable: adoptScroll; margin: 4 }
                Grid {
                    id: grid
                    columns: 3
                    spacing: 12
                    Repeater {
                        // A count, so a pick keeps the cards (and the focus on one) as they are.
                        model: view.rev >= 0 ? onboardingModel.starters().length : 0
                        Rectangle {
                            required property int index
                            readonly property var modelData: view.rev >= 0 ? onboardingModel.starters()[index] : ({})
                            objectName: "card-" + modelData.id
                            width: (grid.parent.width - 24 - 14) / 3
                            height: cardColumn.implicitHeight + 20
                            radius: 18
                            color: theme.colors.surface
                            border.width: modelData.picked || activeFocus ? 2.5 : 1.5
                            border.color: modelData.picked ? theme.colors.ink : activeFocus ? theme.colors.primary : theme.colors.line
                            // Tab moves between the cards, Space picks or unpicks.
                            activeFocusOnTab: true
                            Keys.onSpacePressed: onboardingModel.togglePick(modelData.id)
                            Accessible.role: Role.Button
                            Accessible.name: modelData.name + ", " + modelData.kind + ", " + modelData.line
                            Accessible.description: modelData.hint || ""
                            Accessible.selected: modelData.picked
                            Accessible.focusable: true
                            Accessible.onPressAction: onboardingModel.togglePick(modelData.id)
                            Column {
                                id: cardColumn
                                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10 }
                                spacing: 8
                                Rectangle {
                                    objectName: "portraitBox-" + modelData.id
                                    width: parent.width; height: 104; radius: 14
                                    color: modelData.tint || theme.colors.softFill
                                    Portrait { anchors.centerIn: parent; pet: modelData.id; size: 84; mood: modelData.picked ? "happy" : "neutral" }
                                    // A filled circle with a tick, in the corner of a picked pet.
                                    Rectangle {
                                        visible: modelData.picked
                                        anchors { right: parent.right; top: parent.top; margins: 8 }
                                        width: 22; height: 22; radius: 11
                                        color: theme.colors.ink
                                        Text { anchors.centerIn: parent; text: "✓"; textFormat: Text.PlainText
                                               font: theme.font(14, "bold"); color: theme.colors.surface }
                                    }
                                }
                                Item {
                                    width: parent.width; height: 20
                                    Text { text: modelData.name; font: theme.font(17, "semibold"); color: theme.colors.ink; textFormat: Text.PlainText }
                                    Text { anchors.right: parent.right; text: modelData.kind; font: theme.font(12, "regular"); color: theme.colors.inkSecondary; textFormat: Text.PlainText }
                                }
                                // Room for two lines on every card, so the cards of a row end together.
                                Text { width: parent.width; text: modelData.line; maximumLineCount: 2; elide: Text.ElideRight; wrapMode: Text.WordWrap
                                       height: 2 * lineMetrics.lineSpacing
                                       font: theme.font(12, "regular"); color: theme.colors.inkSecondary; textFormat: Text.PlainText
                                       FontMetrics { id: lineMetrics; font: theme.font(12, "regular") } }
                                Column {
                                    width: parent.width
                                    spacing: 3
                                    Repeater {
                                        model: modelData.bars
                                        // One element to a screen reader: "Grudges 2 of 3".
                                        Item {
                                            required property var modelData
                                            required property int index
                                            objectName: "bar-" + index
                                            width: parent.width; height: 12
                                            Accessible.role: Role.StaticText
                                            Accessible.name: modelData.spoken
                                            Text { text: modelData.label; textFormat: Text.PlainText; font: theme.font(11, "regular"); color: theme.colors.inkSecondary
                                                   Accessible.ignored: true }
                                            Row {
                                                anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; spacing: 3
                                                Repeater {
                                                    model: 3
                                                    Rectangle { required property int index; width: 16; height: 5; radius: 2.5
                                                                color: index < modelData.score ? modelData.colour : theme.colors.track }
                                                }
                                            }
                                        }
                                    }
                                }
                            }
                            MouseArea { anchors.fill: parent; onClicked: onboardingModel.togglePick(modelData.id) }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: namesStep
        Column {
            spacing: 14
            Title { text: view.t("Name your pets") }
            Subtitle { text: view.t("Name them, or keep their names."); font: theme.font(14, "regular") }
            Flickable {
                id: namesScroll
                objectName: "namesScroll"
                width: parent.width; height: parent.height - 90
                clip: true; contentHeight: rows.height
                ScrollIndicator { flickable: namesScroll }
                FollowFocus { flickable: namesScroll; margin: 4 }
                Column {
                    id: rows
                    width: parent.width; spacing: 10
                    Repeater {
                        // A count, so a typed letter keeps the rows (and the field being typed
                        // in) as they are.
                        model: view.rev >= 0 ? onboardingModel.pickCount() : 0
                        Rectangle {
                            id: nameRow
                            required property int index
                            // A row past a pick just undone reads the empty pet until it goes.
                            readonly property var modelData: (view.rev >= 0 ? onboardingModel.picked()[index] : undefined)
                                                             || ({id: "", name: "", nameLength: 0, defaultName: "", kind: "", line: "", renamed: false})
                            width: rows.width; height: 80; radius: 16
                            color: "transparent"; border.width: 1.5; border.color: theme.colors.line
                            Row {
                                anchors { fill: parent; margins: 10 }
                                spacing: 14
                                Portrait { id: namePortrait; pet: modelData.id; size: 60 }
                                Column {
                                    // Clear of "Use the default" when it shows. Worked out from the
                                    // row's own size: mirrored right to left, a width that read its
                                    // own x moved it and was read again, without end.
                                    width: nameRow.width - 20 - namePortrait.width - parent.spacing
                                           - (useDefault.visible ? useDefault.width + 10 : 0)
                                    spacing: 4
                                    Rectangle {
                                        width: Math.min(260, parent.width); height: 32; radius: 6
                                        color: theme.colors.surface
                                        border.width: 1; border.color: theme.colors.line
                                        TextInput {
                                            id: nameField
                                            objectName: "name-" + modelData.id
                                            anchors { fill: parent; leftMargin: 8; rightMargin: nameCount.visible ? nameCount.width + 14 : 8 }
                                            verticalAlignment: TextInput.AlignVCenter
                                            clip: true
                                            font: theme.font(17, "semibold")
                                            color: theme.colors.ink
                                            text: modelData.name
                                            activeFocusOnTab: true
                                            Accessible.role: Role.EditableText
                                            Accessible.name: view.t("Name for {name}", {name: modelData.defaultName})
                                            Accessible.description: modelData.kind
                                            // The model keeps the first characters up to the limit, which the count shows.
                                            onTextEdited: onboardingModel.setName(modelData.id, text)
                                        }
                                        Text {
                                            id: nameCount
                                            objectName: "nameCount-" + modelData.id
                                            visible: nameField.activeFocus
                                            anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                                            text: view.t("{count} of {most}", {count: modelData.nameLength, most: onboardingModel.nameLimit()})
                                            textFormat: Text.PlainText
                                            font: theme.font(11, "regular")
                                            color: modelData.nameLength >= onboardingModel.nameLimit() ? theme.colors.dangerText : theme.colors.inkSecondary
                                        }
                                        Text {
                                            visible: nameField.text === ""
                                            anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
                                            text: modelData.defaultName
                                            font: theme.font(17, "semibold"); color: theme.colors.inkSecondary
                                            textFormat: Text.PlainText
                                        }
                                    }
                                    Text { objectName: "nameLine-" + modelData.id
                                           width: parent.width; text: modelData.kind + " · " + modelData.line; font: theme.font(12, "regular")
                                           elide: Text.ElideRight
                                           color: theme.colors.inkSecondary; textFormat: Text.PlainText }
                                }
                            }
                            Pill {
                                id: useDefault
                                objectName: "useDefault-" + modelData.id
                                visible: modelData.renamed
                                anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                                look: theme.pill("quiet", true)
                                text: view.t("Use the default")
                                onClicked: onboardingModel.useDefaultName(modelData.id)
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: comfortStep
        Item {
            // After the step that made this one has settled: telling the model redraws the window,
            // which inside that change reads as a binding loop.
            Component.onCompleted: Qt.callLater(onboardingModel.comfortShown)
            // Ten picks make three rows of tiles: the step scrolls above the note, which stays.
            Flickable {
                id: comfortScroll
                objectName: "comfortScroll"
                anchors { left: parent.left; right: parent.right; top: parent.top; bottom: comfortNote.top; bottomMargin: 8 }
                clip: true
                contentWidth: width
                contentHeight: comfortBody.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                ScrollIndicator { flickable: comfortScroll }
                FollowFocus { flickable: comfortScroll; margin: 4 }
                Column {
                    id: comfortBody
                    width: parent.width
                    spacing: 12
                    Title { text: view.t("Who's your comfort pet?") }
                    Subtitle { text: view.t("Optional. One pet gets a scarf and a few gentle jobs."); font: theme.font(14, "regular") }
                    Grid {
                        id: tiles
                        columns: 4; spacing: 10
                        readonly property real cell: (parent.width - 30) / 4
                        Repeater {
                            model: view.rev >= 0 ? onboardingModel.picked() : []
                            Tile {
                                required property var modelData
                                objectName: "comfort-" + modelData.id
                                width: tiles.cell; height: 118
                                radius: 14
                                chosen: view.rev >= 0 && onboardingModel.comfortPick() === modelData.id
                                color: theme.colors.surface
                                onClicked: onboardingModel.chooseComfort(chosen ? "" : modelData.id)
                                Accessible.name: modelData.name
                                Accessible.description: chosen ? view.t("Your comfort pet. Choose again to remove") : view.t("Make this your comfort pet")
                                Column {
                                    anchors { fill: parent; margins: 8 }
                                    spacing: 4
                                    Rectangle {
                                        width: parent.width; height: 60; radius: 10
                                        color: modelData.tint
                                        Portrait { anchors.centerIn: parent; pet: modelData.id; size: 50; scarf: parent.parent.parent.chosen
                                                   objectName: "comfortPortrait-" + modelData.id + (scarf ? "-scarf" : "")
                                                   mood: parent.parent.parent.chosen ? "happy" : "neutral" }
                                    }
                                    Text { anchors.horizontalCenter: parent.horizontalCenter; text: modelData.name; font: theme.font(14, "semibold"); color: theme.colors.ink; textFormat: Text.PlainText; elide: Text.ElideRight; width: Math.min(implicitWidth, parent.width) }
                                    Text { anchors.horizontalCenter: parent.horizontalCenter; font: theme.font(11, "regular"); textFormat: Text.PlainText
                                           text: parent.parent.chosen ? view.t("Your comfort pet") : view.t("Pick {name}", {name: modelData.name})
                                           elide: Text.ElideRight; width: Math.min(implicitWidth, parent.width)
                                           color: parent.parent.chosen ? theme.colors.comfortInk : theme.colors.inkSecondary }
                                }
                            }
                        }
                        Tile {
                            objectName: "comfort-none"
                            width: tiles.cell; height: 118; radius: 14
                            color: "transparent"
                            chosen: view.rev >= 0 && onboardingModel.comfortPick() === ""
                            onClicked: onboardingModel.chooseComfort("")
                            Accessible.name: view.t("No comfort pet")
                            Accessible.description: view.t("Fine too. Pick one later.")
                            Column {
                                anchors.centerIn: parent; spacing: 4
                                Text { anchors.horizontalCenter: parent.horizontalCenter; text: view.t("No comfort pet"); textFormat: Text.PlainText; font: theme.font(14, "semibold"); color: theme.colors.ink }
                                Text { anchors.horizontalCenter: parent.horizontalCenter; text: view.t("Fine too. Pick one later."); textFormat: Text.PlainText; font: theme.font(11, "regular"); color: theme.colors.inkSecondary }
                            }
                        }
                    }
                    Column {
                        visible: view.rev >= 0 && onboardingModel.comfortPick() !== ""
                        width: parent.width; spacing: 10
                        Dial { field: "comfortDrama"; title: view.t("In the household drama") }
                        Row {
                            id: comfortColumns
                            width: parent.width; spacing: 18
                            readonly property var sample: view.rev >= 0 ? onboardingModel.comfortSample() : ({})
                            Column {
                                width: (parent.width - 18) / 2; spacing: 8
                                Rectangle {
                                    objectName: "comfortBubble"
                                    visible: (comfortColumns.sample.line || "") !== ""
                                    width: Math.min(parent.width, bubbleText.implicitWidth + 24)
                                    height: bubbleText.height + 16
                                    radius: 14
                                    color: theme.colors.bubbleFill
                                    border.width: 1.5; border.color: theme.colors.bubbleInk
                                    Text {
                                        id: bubbleText
                                        x: 12; y: 8
                                        width: Math.min(implicitWidth, parent.parent.width - 24)
                                        text: "“" + (comfortColumns.sample.line || "") + "”"
                                        font: theme.font(14, "regular"); color: theme.colors.bubbleInk
                                        textFormat: Text.PlainText; wrapMode: Text.WordWrap
                                    }
                                }
                                Text {
                                    objectName: "comfortStyle"
                                    width: parent.width
                                    text: comfortColumns.sample.sentence || ""
                                    font: theme.font(12, "regular"); color: theme.colors.inkSecondary
                                    textFormat: Text.PlainText; wrapMode: Text.WordWrap
                                }
                                Switch { objectName: "comfortMorningAsk"; field: "comfortMorningAsk"; text: view.t("Ask how today is going, once a day") }
                                Switch { objectName: "comfortHelpers"; field: "comfortHelpers"; text: view.t("Turn on Breaks and Water, in its voice") }
                            }
                            Column {
                                objectName: "comfortAbilities"
                                width: (parent.width - 18) / 2; spacing: 6
                                Repeater {
                                    model: [{symbol: "heart", text: view.t("Leans into every pat. Never says “not now”.")},
                                            {symbol: "face.smiling", text: view.t("How's today? One tap, no typing.")},
                                            {symbol: "wind", text: view.t("Breathe together for a minute, or skip.")},
                                            {symbol: "moon", text: view.t("Take it easy: the others quiet down for the day.")}]
                                    Row {
                                        required property var modelData
                                        width: parent.width; spacing: 8
                                        Item {
                                            width: 18; height: 16
                                            Accessible.ignored: true
                                            Icon { anchors.centerIn: parent; width: 13; height: 13; name: parent.parent.modelData.symbol; color: theme.colors.comfortInk }
                                        }
                                        Text { width: parent.width - 26; text: parent.modelData.text; font: theme.font(12.5, "regular")
                                               color: theme.colors.inkSecondary; textFormat: Text.PlainText; wrapMode: Text.WordWrap }
                                    }
                                }
                            }
                        }
                    }
                }
            }
            Subtitle {
                id: comfortNote
                anchors.bottom: parent.bottom
                font: theme.font(12, "regular")
                text: view.t("A cartoon friend, not a substitute for real support. It can't tell how you feel: it only knows what you tap, and that stays on this computer.")
            }
        }
    }

    Component {
        id: connectionStep
        // The whole step scrolls when it is taller than the window, so both lists show every row.
        ScrollsWhenTall {
            objectName: "connectionScroll"
            Column {
                width: parent.width
                spacing: 14
                Title { text: view.t("Online or offline?") }
                Subtitle { text: view.t("Online adds weather, scores and friends. Offline, nothing leaves your computer.") }
                ConnectionChooser {
                    objectName: "connectionChooser"
                    width: parent.width
                    compact: true
                    mode: (view.rev, onboardingModel.value("mode"))
                    onChose: (mode) => onboardingModel.set("mode", mode)
                    CardBox {
                        objectName: "usageAsk"
                        visible: view.rev >= 0 && onboardingModel.value("mode") === "online"
                        width: parent.width
                        Text { text: view.t("Help us make Kobble better"); textFormat: Text.PlainText; font: theme.font(16, "semibold"); color: theme.colors.ink }
                        Text {
                            width: parent.width; wrapMode: Text.WordWrap; textFormat: Text.PlainText
                            font: theme.font(13, "regular"); color: theme.colors.inkSecondary
                            text: view.t("Once a day your computer can send a tiny anonymous count: a random number that changes every month, the versions of Kobble and of your system, and Kobble's language. It's how we learn that people use Kobble and what to fix first. Never your name, your pets, your calendar or your apps, and we never keep your IP address. Change your mind any time in Settings › Privacy.")
                        }
                        Row {
                            spacing: 10
                            PillButton {
                                objectName: "usageYes"
                                focusPolicy: Enums.StrongFocus
                                // The answer chosen is the main button; until one is, Yes is.
                                look: theme.pill(view.rev >= 0 && onboardingModel.value("usageAnswer") === "no" ? "outlined" : "primary", true)
                                text: ((view.rev >= 0 && onboardingModel.value("usageAnswer") === "yes") ? "✓ " : "") + view.t("Yes, I'm okay with it")
                                // The check mark is for the eye: a screen reader says selected.
                                Accessible.name: view.t("Yes, I'm okay with it")
                                Accessible.selected: (view.rev >= 0 && onboardingModel.value("usageAnswer") === "yes")
                                onClicked: onboardingModel.set("usageAnswer", "yes")
                            }
                            PillButton {
                                objectName: "usageNo"
                                focusPolicy: Enums.StrongFocus
                                look: theme.pill(view.rev >= 0 && onboardingModel.value("usageAnswer") === "no" ? "primary" : "outlined", true)
                                text: ((view.rev >= 0 && onboardingModel.value("usageAnswer") === "no") ? "✓ " : "") + view.t("No")
                                Accessible.name: view.t("No")
                                Accessible.selected: (view.rev >= 0 && onboardingModel.value("usageAnswer") === "no")
                                onClicked: onboardingModel.set("usageAnswer", "no")
                            }
                            Text {
                                visible: view.rev >= 0 && onboardingModel.value("usageAnswer") === ""
                                anchors.verticalCenter: parent.verticalCenter
                                text: view.t("Pick one to continue."); font: theme.font(12, "regular"); color: theme.colors.inkSecondary
                                textFormat: Text.PlainText
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: usesStep
        Column {
            spacing: 20
            Title { text: view.t("What do you use your computer for?") }
            Subtitle { text: view.t("Pick any, or none.") }
            Flow {
                width: parent.width; spacing: 10
                Repeater {
                    model: view.rev >= 0 ? onboardingModel.groups() : []
                    Tile {
                        required property var modelData
                        objectName: "group-" + modelData.id
                        chosen: modelData.chosen
                        width: groupText.width + 32; height: groupText.height + 20
                        onClicked: onboardingModel.toggleGroup(modelData.id)
                        Accessible.name: modelData.name
                        Accessible.description: modelData.summary
                        Column {
                            id: groupText
                            x: 16; y: 10; spacing: 2
                            Text { text: modelData.name; font: theme.font(15, "semibold"); textFormat: Text.PlainText
                                   color: modelData.chosen ? theme.colors.onPrimary : theme.colors.ink }
                            Text { text: modelData.summary; font: theme.font(12, "regular"); textFormat: Text.PlainText
                                   color: modelData.chosen ? theme.colors.onPrimary : theme.colors.inkSecondary }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: homeStep
        Column {
            spacing: 20
            Title { text: view.t("How do you want your home?") }
            Subtitle { text: view.t("Every tile is up there. Pick how they're laid out, and change it any time from Layout above them.") }
            Grid {
                id: layouts
                columns: 2; spacing: 12
                readonly property string chosen: view.rev >= 0 ? onboardingModel.value("layout") : ""
                Repeater {
                    model: onboardingModel.options("layout")
                    Rectangle {
                        required property var modelData
                        readonly property bool chosen: modelData.value === layouts.chosen
                        objectName: "layout-" + modelData.value
                        width: (layouts.parent.width - 12) / 2
                        height: layoutCard.implicitHeight + 16
                        radius: 14
                        color: chosen ? theme.colors.selectedFill : theme.colors.surface
                        border.width: chosen ? 2 : 1
                        border.color: chosen ? theme.colors.primary : theme.colors.line
                        Accessible.role: Role.Button
                        Accessible.name: modelData.label
                        Accessible.selected: chosen
                        Accessible.focusable: true
                        Accessible.onPressAction: onboardingModel.set("layout", modelData.value)
                        activeFocusOnTab: true
                        Keys.onSpacePressed: onboardingModel.set("layout", modelData.value)
                        FocusRing { radius: 17 }
                        Column {
                            id: layoutCard
                            anchors.centerIn: parent
                            spacing: 6
                            LayoutPreview { anchors.horizontalCenter: parent.horizontalCenter; layout: parent.parent.modelData.value; unit: 1.3 }
                            Text { anchors.horizontalCenter: parent.horizontalCenter; text: parent.parent.modelData.label
                                   textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(12, "semibold") }
                        }
                        MouseArea { anchors.fill: parent; onClicked: onboardingModel.set("layout", parent.modelData.value) }
                    }
                }
            }
            Text {
                objectName: "layoutSummary"
                width: parent.width
                text: view.rev >= 0 ? onboardingModel.detail("layout") : ""
                font: theme.font(12, "regular"); color: theme.colors.inkSecondary
                textFormat: Text.PlainText; wrapMode: Text.WordWrap
            }
        }
    }

    Component {
        id: followStep
        ScrollsWhenTall {
            id: follow
            objectName: "followScroll"
            // View state: starts over each time the step is shown, on a league the service lists;
            // until the user picks one, it follows the list as the service's comes in.
            property string league: ""
            property bool leaguePicked: false
            readonly property string firstLeague: view.rev >= 0 ? onboardingModel.firstLeague() : ""
            property string query: ""
            property bool atLimit: false
            // Reading the teams never loads them: a load that failed at once would redraw the
            // step, whose read would load again, for as long as the step shows.
            readonly property var listed: view.rev >= 0 ? onboardingModel.teams(league, query) : ({teams: []})
            Component.onCompleted: league = onboardingModel.firstLeague()
            onFirstLeagueChanged: if (!leaguePicked && firstLeague !== "") league = firstLeague
            onLeagueChanged: onboardingModel.loadTeams(league)
            Column {
                width: parent.width; spacing: 18
                Title { text: view.t("What do you follow?") }
                Column {
                    width: parent.width; spacing: 8
                    AppSectionTitle { width: parent.width; text: view.t("Team"); trailing: view.rev >= 0 ? onboardingModel.followedTeamNames() : "" }
                    Row {
                        spacing: 10
                        ChoiceMenu {
                            objectName: "leagueMenu"
                            anchors.verticalCenter: parent.verticalCenter
                            Accessible.name: view.t("League")
                            options: view.rev >= 0 ? onboardingModel.leagues() : []
                            selection: follow.league
                            onChosen: (value) => { follow.leaguePicked = true; follow.league = value }
                        }
                        Rectangle {
                            width: 240; height: 36; radius: 18
                            color: theme.colors.softFill
                            Icon { id: lens; x: 12; anchors.verticalCenter: parent.verticalCenter; width: 12; height: 12
                                   name: "magnifyingglass"; color: theme.colors.inkSecondary }
                            TextInput {
                                id: search
                                objectName: "teamSearch"
                                anchors { left: lens.right; leftMargin: 6; right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                                font: theme.font(14, "regular"); color: theme.colors.ink
                                clip: true
                                Accessible.name: view.t("Search teams")
                                onTextEdited: follow.query = text
                            }
                            Text {
                                visible: search.text === ""
                                anchors { left: search.left; verticalCenter: parent.verticalCenter }
                                text: view.t("Search teams"); font: theme.font(14, "regular"); color: theme.colors.inkSecondary
                                textFormat: Text.PlainText
                            }
                        }
                    }
                    Flickable {
                        id: teamList
                        objectName: "teamList"
                        width: parent.width; height: 118
                        clip: true
                        contentHeight: teamFlow.implicitHeight
                        boundsBehavior: Flickable.StopAtBounds
                        ScrollIndicator { flickable: teamList }
                        readonly property bool empty: follow.listed.teams.length === 0
                        SkeletonChips {
                            objectName: "teamsLoading"
                            visible: parent.parent.empty && follow.listed.loading === true
                            width: parent.width
                            count: 8
                        }
                        InlineNotice {
                            objectName: "teamsProblem"
                            visible: parent.parent.empty && !follow.listed.loading && (follow.listed.problem || "") !== ""
                            width: parent.width
                            tone: "info"
                            text: follow.listed.problem || ""
                            canRetry: follow.listed.canRetry === true
                            onRetry: onboardingModel.loadTeams(follow.league)
                        }
                        Flow {
                            id: teamFlow
                            width: parent.width; spacing: 6
                            Repeater {
                                model: follow.listed.teams
                                ChoiceChip {
                                    required property var modelData
                                    objectName: "team-" + modelData.id
                                    text: modelData.name
                                    selected: modelData.chosen
                                    onClicked: follow.atLimit = !onboardingModel.pickTeam(follow.league, modelData.id)
                                }
                            }
                        }
                    }
                    Text {
                        objectName: "teamLimit"
                        visible: opacity > 0
                        opacity: follow.atLimit ? 1 : 0
                        Behavior on opacity { enabled: !theme.reduceMotion; NumberAnimation { duration: 200 } }
                        text: view.t("Ten teams is the most you can follow.")
                        font: theme.font(12, "regular"); color: theme.colors.warmInk
                        textFormat: Text.PlainText
                    }
                }
                Column {
                    width: parent.width; spacing: 8
                    AppSectionTitle { width: parent.width; text: view.t("Services") }
                    Repeater {
                        model: view.rev >= 0 ? onboardingModel.services() : []
                        Row {
                            required property var modelData
                            spacing: 10
                            Text { width: 42; text: modelData.group; textFormat: Text.PlainText; font: theme.font(12, "semibold"); color: theme.colors.inkSecondary }
                            Flow {
                                width: follow.width - 52; spacing: 6
                                Repeater {
                                    model: modelData.services
                                    ChoiceChip {
                                        required property var modelData
                                        objectName: "service-" + modelData.id
                                        text: modelData.name
                                        selected: modelData.chosen
                                        onClicked: onboardingModel.toggleService(modelData.id)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: feelStep
        Column {
            spacing: 12
            Title { text: view.t("How should they behave?") }
            Subtitle { text: view.t("Change any of this later in Settings.") }
            Dial { field: "chaos"; title: view.t("Chaos level") }
            Dial { field: "activity"; title: view.t("Activity") }
            Dial { field: "motionQuality"; title: view.t("Smoothness") }
            Row {
                spacing: 14
                Switch { objectName: "talkingSounds"; field: "talkingSounds"; text: view.t("Talking sounds") }
                Pill {
                    objectName: "hearIt"
                    look: theme.pill("outlined", true)
                    enabled: view.rev >= 0 && onboardingModel.value("soundsOn") === true
                    text: view.t("Hear it")
                    onClicked: onboardingModel.hearIt()
                }
            }
            Subtitle { font: theme.font(13, "regular"); text: view.t("Soft, quiet blips over what they say. Off to start.") }
        }
    }

    Component {
        id: tricksStep
        Column {
            spacing: 10
            // Rows 1 and 4 show the first pick, 2 and 5 the second, 3 the third, wrapping round.
            readonly property var pets: {
                const picked = view.rev >= 0 ? onboardingModel.picked().map(p => p.id) : []
                return picked.length > 0 ? picked : ["tabs", "barnaby", "yuzu"]
            }
            Title { text: view.t("What they can do for you") }
            Subtitle { text: view.t("They start on their own. Every switch is in Settings.") }
            Repeater {
                model: [
                    {title: view.t("Hold anything"), text: view.t("Press Ctrl+Alt+C or right-click a pet. It holds it overhead; double-click to open."), field: "", look: 0},
                    {title: view.t("Catch downloads and screenshots"), text: view.t("Finished downloads and screenshots are caught and held."), field: "fetchDownloads", look: 1},
                    {title: view.t("Bring it back later"), text: view.t("Right-click what a pet holds to bring it back later."), field: "", look: 2},
                    {title: view.t("Sit up with your computer"), text: view.t("A pet keeps the computer awake while a download or an AI agent works."), field: "sitUp", look: 0},
                    {title: view.t("Work beside you"), text: view.t("During focus, a pet works at its own little desk."), field: "petWorksAlongside", look: 1}
                ]
                Item {
                    required property var modelData
                    required property int index
                    width: parent.width; height: Math.max(56, trickSwitch.height)
                    // The stage's own still of the pet doing the trick; it stays clear when none
                    // can be drawn, at the same size. Its frame reaches into the rows' spacing, so
                    // the step still fits the window.
                    Image { id: trickPet; width: 88; height: 68; anchors.verticalCenter: parent.verticalCenter
                            readonly property string pet: parent.parent.pets[modelData.look % parent.parent.pets.length]
                            objectName: "trickPet-" + index + "-" + pet
                            fillMode: Image.PreserveAspectFit; smooth: true; mipmap: true
                            asynchronous: false // the pictures' cache lives on the main thread
                            Accessible.ignored: true
                            source: "image://tricks/" + index + "/" + pet }
                    Column {
                        anchors { left: trickPet.right; leftMargin: 14; right: trickSwitch.left; verticalCenter: parent.verticalCenter }
                        spacing: 2
                        Text { text: modelData.title; textFormat: Text.PlainText; font: theme.font(16, "semibold"); color: theme.colors.ink }
                        Text { width: parent.width; wrapMode: Text.WordWrap; text: modelData.text; textFormat: Text.PlainText; font: theme.font(12.5, "regular"); color: theme.colors.inkSecondary }
                    }
                    Column {
                        id: trickSwitch
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        spacing: 6
                        Switch {
                            objectName: "trick-" + modelData.field
                            visible: modelData.field !== ""
                            anchors.right: parent.right
                            field: modelData.field
                            text: ""
                            Accessible.name: modelData.field === "fetchDownloads" ? view.t("Catch downloads") : modelData.title
                        }
                        Pill {
                            objectName: "screenshotsFolder"
                            visible: modelData.field === "fetchDownloads"
                            anchors.right: parent.right
                            look: theme.pill("outlined", true)
                            reduceMotion: theme.reduceMotion
                            text: view.rev >= 0 && onboardingModel.value("screenshotsFolder") !== "" ? onboardingModel.value("screenshotsFolder") : view.t("Screenshots…")
                            onClicked: onboardingModel.pickScreenshotsFolder()
                        }
                    }
                }
            }
            Rectangle {
                objectName: "screenshotsPrompt"
                visible: view.rev >= 0 && onboardingModel.value("fetchDownloads") === true && onboardingModel.value("screenshotsFolder") === ""
                width: parent.width; height: promptRow.height + 24
                radius: 14
                color: theme.colors.selectedFill
                border.width: 1.5; border.color: theme.colors.warmLine
                Item {
                    id: promptRow
                    x: 12; y: 12; width: parent.width - 24
                    height: Math.max(promptText.implicitHeight, chooseFolder.height)
                    Icon { id: promptIcon; width: 22; height: 22; anchors.verticalCenter: parent.verticalCenter
                           name: "camera.viewfinder"; color: theme.colors.warmInk; Accessible.ignored: true }
                    Column {
                        id: promptText
                        anchors { left: promptIcon.right; leftMargin: 12; right: chooseFolder.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                        spacing: 2
                        Text { text: view.t("Pick your screenshots folder"); font: theme.font(14, "semibold"); color: theme.colors.ink; textFormat: Text.PlainText }
                        Text { width: parent.width; wrapMode: Text.WordWrap; textFormat: Text.PlainText
                               visible: !folderNotice.visible
                               text: view.t("Screenshots are only caught from the folder you choose, often the Desktop.")
                               font: theme.font(12.5, "regular"); color: theme.colors.inkSecondary }
                        // In the line's place, so the step keeps its height.
                        Text { id: folderNotice; objectName: "folderNotice"; width: parent.width; wrapMode: Text.WordWrap; textFormat: Text.PlainText
                               visible: text !== ""
                               text: view.rev >= 0 ? onboardingModel.folderNotice() : ""
                               font: theme.font(12.5, "regular"); color: theme.colors.warmInk }
                    }
                    Pill {
                        id: chooseFolder
                        objectName: "chooseFolder"
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        look: theme.pill("primary", true)
                        reduceMotion: theme.reduceMotion
                        text: view.t("Choose folder")
                        onClicked: onboardingModel.pickScreenshotsFolder()
                    }
                }
            }
        }
    }

    Component {
        id: displaysStep
        Column {
            spacing: 14
            Title { text: view.t("Where should they hang out?") }
            Subtitle { text: view.t("Pick the display your pets walk in on. They still visit the others.") }
            HomeDisplayPicker {
                objectName: "homeDisplayPicker"
                width: parent.width
                displays: view.rev >= 0 ? onboardingModel.displays() : []
                selection: view.rev >= 0 && onboardingModel.value("homeDisplay") !== "" ? onboardingModel.value("homeDisplay") : null
                onChosen: (choice) => onboardingModel.set("homeDisplay", choice === null ? "" : choice)
            }
            Text {
                id: perPetToggle
                objectName: "perPet"
                property bool open: false
                text: (open ? "▾ " : "▸ ") + view.t("Choose per pet")
                font: theme.font(14, "medium"); color: theme.colors.ink
                textFormat: Text.PlainText
                activeFocusOnTab: true
                Keys.onSpacePressed: open = !open
                Keys.onShortcutOverride: (event) => event.accepted = view.isReturn(event)
                Keys.onReturnPressed: open = !open
                Keys.onEnterPressed: open = !open
                Accessible.role: Role.Button
                Accessible.name: view.t("Choose per pet")
                Accessible.checked: open
                Accessible.focusable: true
                Accessible.onPressAction: open = !open
                FocusRing { radius: 4 }
                MouseArea { anchors.fill: parent; onClicked: parent.open = !parent.open }
            }
            BoundedScroll {
                objectName: "perPetList"
                visible: perPetToggle.open
                width: parent.width
                maxHeight: 190
                Repeater {
                    model: view.rev >= 0 ? onboardingModel.picked() : []
                    Item {
                        required property var modelData
                        width: parent.width - 8; height: 36
                        Text { anchors.verticalCenter: parent.verticalCenter; text: modelData.name
                               font: theme.font(15, "regular"); color: theme.colors.ink; textFormat: Text.PlainText }
                        PetHomeMenu {
                            objectName: "petHome-" + modelData.id
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                            name: modelData.name
                            displays: view.rev >= 0 ? onboardingModel.displays() : []
                            choice: view.rev >= 0 ? onboardingModel.petHome(modelData.id) : null
                            onChosen: (choice) => onboardingModel.setPetHome(modelData.id, choice)
                        }
                    }
                }
            }
        }
    }

    Component {
        id: permissionsStep
        Column {
            readonly property var shown: view.rev >= 0 ? onboardingModel.permission() : ({})
            spacing: 20
            Title { horizontalAlignment: Text.AlignHCenter; text: parent.shown.title || view.t("Nothing to allow.") }
            Subtitle { horizontalAlignment: Text.AlignHCenter; font: theme.font(16, "regular"); text: parent.shown.why || "" }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                visible: parent.shown.id !== undefined
                Pill {
                    objectName: "notNow"
                    look: theme.pill("outlined", false)
                    enabled: view.rev >= 0 && onboardingModel.value("requesting") !== true
                    text: view.t("Not now")
                    onClicked: onboardingModel.next()
                }
                Pill {
                    objectName: "allow"
                    look: theme.pill("primary", false)
                    enabled: view.rev >= 0 && onboardingModel.value("requesting") !== true
                    text: view.t("Allow")
                    onClicked: onboardingModel.allow(parent.parent.shown.id)
                }
            }
            Subtitle { horizontalAlignment: Text.AlignHCenter; font: theme.font(12, "regular")
                       text: view.t("Not now keeps these off. Turn them on later in Helpers.") }
        }
    }

    Component {
        id: loginStep
        Column {
            spacing: 22
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                Repeater {
                    model: view.rev >= 0 ? onboardingModel.picked() : []
                    Portrait { required property var modelData; pet: modelData.id; size: Math.min(110, 600 / Math.max(onboardingModel.pickCount(), 1)) }
                }
            }
            Title { horizontalAlignment: Text.AlignHCenter; font: theme.font(26, "semibold"); text: view.t("Open Kobble when you log in?") }
            Switch { objectName: "openAtLogin"; anchors.horizontalCenter: parent.horizontalCenter; field: "openAtLogin"; text: view.t("Open at login") }
            Subtitle { horizontalAlignment: Text.AlignHCenter
                       text: view.t("Your pets walk in from the screen edge. Ctrl+Alt+P hides or shows them.") }
        }
    }
}
