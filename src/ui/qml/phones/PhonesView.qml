import QtQuick
import Kobble.Enums
import "../apps"
import "../kit"
import "../panel"

// The phone window: the household's pets to choose from, the chosen pet's drawn phone with its
// navigation bar, and the switch that gives the pets phones. `startPet` is the pet it was opened
// on (an id, or empty); every opening starts afresh on it.
Rectangle {
    id: view

    property string startPet: ""
    readonly property var state: { phones.revision; return phones.window() }
    readonly property bool hasPet: state.pet !== undefined && state.pet !== null

    objectName: "phonesView"
    color: theme.colors.background
    implicitWidth: 440
    implicitHeight: 900
    LayoutMirroring.enabled: theme.rightToLeft
    LayoutMirroring.childrenInherit: true

    Component.onCompleted: {
        theme.refresh()
        phones.begin(startPet)
        phones.setShowing(true)
    }
    Component.onDestruction: phones.setShowing(false)

    Flickable {
        anchors.fill: parent
        contentWidth: Math.max(width, 420)
        contentHeight: Math.max(height, column.implicitHeight + 36)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            x: 24
            y: 18
            width: parent.width - 48
            spacing: 14

            Flickable {
                id: petRow
                objectName: "petRow"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, pets.implicitWidth + 8)
                height: 64
                contentWidth: pets.implicitWidth + 8
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                // The current pet stays in sight, however long the row.
                readonly property int current: view.state.pets.findIndex(pet => pet.current)
                onCurrentChanged: Qt.callLater(show)
                onWidthChanged: Qt.callLater(show)
                function show() {
                    if (current < 0 || contentWidth <= width) return
                    const middle = 4 + current * 66 + 28
                    contentX = Math.max(0, Math.min(contentWidth - width, middle - width / 2))
                }
                Row {
                    id: pets
                    x: 4
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    Repeater {
                        model: view.state.pets
                        Column {
                            id: entry
                            required property var modelData
                            objectName: "pet:" + modelData.name
                            width: 56
                            spacing: 3
                            Accessible.role: Role.Button
                            Accessible.name: modelData.label
                            Accessible.selected: modelData.current
                            Item {
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 38
                                height: 38
                                Avatar { pet: entry.modelData.id; revision: phones.revision; size: 38 }
                                Rectangle {
                                    objectName: "currentRing"
                                    visible: entry.modelData.current
                                    anchors.fill: parent
                                    radius: 19
                                    color: "transparent"
                                    border.width: 2
                                    border.color: entry.modelData.ring
                                }
                            }
                            Text {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: entry.modelData.name
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                color: theme.colors.ink
                                font: theme.font(11, entry.modelData.current ? "semibold" : "regular")
                            }
                            TapHandler { onTapped: phones.pick(entry.modelData.id) }
                        }
                    }
                }
            }

            // Made only while there is a pet: the phone reads its pet everywhere.
            Loader {
                objectName: "phone"
                visible: view.hasPet
                active: view.hasPet
                anchors.horizontalCenter: parent.horizontalCenter
                sourceComponent: PhoneDevice { state: view.state }
            }

            Rectangle {
                objectName: "navBar"
                visible: view.hasPet
                anchors.horizontalCenter: parent.horizontalCenter
                width: 260
                height: 40
                radius: 20
                color: "#1B1820"
                border.color: "#4A4552"
                border.width: 1.5
                Accessible.role: Role.Grouping
                Row {
                    anchors.fill: parent
                    Repeater {
                        model: [
                            {name: "back", symbol: "chevron.backward", label: phones.text("Back"), enabled: view.state.back, active: false},
                            {name: "home", symbol: "circle", label: phones.text("Home"), enabled: view.state.home, active: false},
                            {name: "recents", symbol: "square.on.square", label: phones.text("Recent apps"), enabled: true, active: view.state.showRecents}
                        ]
                        Item {
                            id: button
                            required property var modelData
                            objectName: "nav:" + modelData.name
                            width: 260 / 3
                            height: 40
                            opacity: !modelData.enabled ? 0.3 : (modelData.active ? 1 : 0.85)
                            Accessible.role: Role.Button
                            Accessible.name: modelData.label
                            Rectangle {
                                visible: button.modelData.active
                                anchors.fill: parent
                                anchors.margins: 4
                                radius: height / 2
                                color: Qt.rgba(1, 1, 1, 0.16)
                            }
                            Icon { anchors.centerIn: parent; width: 15; height: 15; name: button.modelData.symbol; color: "white" }
                            MouseArea {
                                anchors.fill: parent
                                enabled: button.modelData.enabled
                                hoverEnabled: true
                                onClicked: {
                                    if (button.modelData.name === "back") phones.goBack()
                                    else if (button.modelData.name === "home") phones.goHome()
                                    else phones.toggleRecents()
                                }
                                ToolTipText { shown: parent.containsMouse; text: button.modelData.label }
                            }
                        }
                    }
                }
            }

            Text {
                objectName: "noPets"
                visible: !view.hasPet
                anchors.horizontalCenter: parent.horizontalCenter
                text: phones.text("No pets yet.")
                textFormat: Text.PlainText
                color: theme.colors.inkSecondary
                font: theme.font(15, "regular")
            }

            Item {
                id: phonesSwitch
                objectName: "phonesSwitch"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 340
                height: Math.max(switchTexts.implicitHeight, toggle.implicitHeight)
                Accessible.role: Role.CheckBox
                Accessible.name: phones.text("Zida have phones")
                Accessible.checkable: true
                Accessible.checked: view.state.petPhones
                Column {
                    id: switchTexts
                    objectName: "phonesSwitchTexts"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - toggle.width - 12
                    spacing: 1
                    Text { width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: phones.text("Zida have phones"); textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(13, "semibold") }
                    Text { objectName: "phonesLine"; width: parent.width; horizontalAlignment: Text.AlignLeft; text: view.state.phonesLine; textFormat: Text.PlainText; wrapMode: Text.Wrap; color: theme.colors.inkSecondary; font: theme.font(11, "regular") }
                }
                PetToggle {
                    id: toggle
                    objectName: "phonesToggle"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    checked: view.state.petPhones
                    onToggled: on => phones.setPetPhones(on)
                }
                MouseArea {
                    id: switchHover
                    anchors.fill: switchTexts
                    hoverEnabled: true
                    onClicked: toggle.flip()
                }
                ToolTipText {
                    shown: switchHover.containsMouse
                    text: phones.text("They post about what happened in the house, text, call, block each other and visit the Tax Office. It is all the pets' own: nothing on their phones is anything of yours.")
                }
            }
        }
    }
}
