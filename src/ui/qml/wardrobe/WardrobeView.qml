import QtQuick
import Kobble.Enums
import ".."
import "../kit"
import "../panel"

// The wardrobe: the pets that can be dressed down the side; the dressed pet in its outfit with
// what it wears, its own-outfit switch and two buttons; the tabs, the tiles of the chosen tab and
// a footer. The chosen pet and tab are this window's own and start afresh with it.
Rectangle {
    id: view
    LayoutMirroring.enabled: theme.rightToLeft
    LayoutMirroring.childrenInherit: true

    // The pet the window was opened for, then the one tapped in the column.
    property string pet: ""
    property string slot: "clothes"
    readonly property int revision: wardrobe.revision
    readonly property var dressed: { revision; return wardrobe.dressed(view.pet) }
    readonly property bool hasPet: dressed.id !== undefined

    function portrait(tab, tile) {
        return "image://wardrobe/" + dressed.id + "/" + tab + "/" + encodeURIComponent(tile) + "/" + revision
    }

    objectName: "wardrobeView"
    color: theme.colors.surface
    implicitWidth: 860
    implicitHeight: 700

    Rectangle {
        id: column
        anchors.left: parent.left
        width: 118
        height: parent.height
        color: theme.colors.softFill
        Flickable {
            anchors.fill: parent
            contentHeight: petList.height + 24
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: petList
                x: 13
                y: 12
                spacing: 8
                Repeater {
                    model: { view.revision; return wardrobe.pets(view.pet) }
                    delegate: Rectangle {
                        required property var modelData
                        objectName: "petRow"
                        width: 92
                        height: 86
                        radius: 14
                        color: modelData.selected ? theme.colors.selectedFill : "transparent"
                        border.width: 1.5
                        border.color: modelData.selected ? theme.colors.warmLine : "transparent"
                        Accessible.role: Role.Button
                        Accessible.name: modelData.name
                        Accessible.selected: modelData.selected
                        Column {
                            anchors.centerIn: parent
                            spacing: 3
                            // On its pale tint, as the dressed pet stands: a dark coat on the
                            // dark column would all but vanish.
                            Rectangle {
                                objectName: "petBackdrop"
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 54
                                height: 54
                                radius: 27
                                color: modelData.tint
                                Image {
                                    anchors.fill: parent
                                    sourceSize: Qt.size(108, 108)
                                    source: "image://wardrobe/" + modelData.id + "//none/" + view.revision
                                }
                            }
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 86
                                horizontalAlignment: Text.AlignHCenter
                                text: modelData.name
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                color: theme.colors.ink
                                font: theme.font(12, "semibold")
                            }
                        }
                        MouseArea { anchors.fill: parent; onClicked: view.pet = modelData.id }
                    }
                }
            }
        }
    }

    Rectangle { anchors.left: column.right; width: 1; height: parent.height; color: theme.colors.line }

    Text {
        objectName: "noPet"
        visible: !view.hasPet
        anchors.left: column.right
        anchors.leftMargin: 1
        anchors.right: parent.right
        height: parent.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: wardrobe.text("Adopt a pet to dress it up.")
        textFormat: Text.PlainText
        color: theme.colors.inkSecondary
        font: theme.font(15, "regular")
    }

    Column {
        id: right
        visible: view.hasPet
        anchors.left: column.right
        anchors.leftMargin: 21
        anchors.right: parent.right
        anchors.rightMargin: 20
        y: 20
        height: parent.height - 40
        spacing: 14

        Row {
            id: preview
            spacing: 18
            Rectangle {
                width: 170
                height: 170
                radius: 24
                color: view.hasPet ? view.dressed.tint : "transparent"
                Accessible.role: Role.Graphic
                Accessible.name: view.hasPet ? view.dressed.inOutfit : ""
                Image {
                    objectName: "previewPortrait"
                    anchors.centerIn: parent
                    width: 150
                    height: 150
                    sourceSize: Qt.size(300, 300)
                    source: view.hasPet ? view.portrait("", "") : ""
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                width: right.width - 188
                Text {
                    objectName: "petName"
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    text: view.hasPet ? view.dressed.name : ""
                    textFormat: Text.PlainText
                    color: theme.colors.ink
                    font: theme.font(26, "semibold")
                }
                Text {
                    objectName: "wearing"
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    text: view.hasPet ? view.dressed.wearing : ""
                    textFormat: Text.PlainText
                    color: theme.colors.inkSecondary
                    font: theme.font(13, "regular")
                }
                PetToggle {
                    id: picksOwn
                    objectName: "picksOwn"
                    anchors.left: parent.left
                    text: wardrobe.text("Picks its own outfits")
                    // Follows the household: the switch shows a change once it has come back.
                    onToggled: (on) => wardrobe.setPicksOwn(view.pet, on)
                    Binding on checked { value: view.hasPet && view.dressed.picksOwn; restoreMode: Binding.RestoreNone }
                    ToolTipText {
                        text: wardrobe.text("Most mornings and now and then. Dressing it yourself turns this off.")
                        shown: picksOwnHover.hovered
                    }
                    HoverHandler { id: picksOwnHover }
                }
                Row {
                    anchors.left: parent.left
                    spacing: 8
                    PillButton {
                        objectName: "surprise"
                        look: theme.pill("primary", true)
                        text: wardrobe.text("Surprise me")
                        onClicked: wardrobe.surprise(view.pet)
                    }
                    PillButton {
                        objectName: "takeAllOff"
                        look: theme.pill("outlined", true)
                        text: wardrobe.text("Take it all off")
                        enabled: view.hasPet && view.dressed.canClear
                        onClicked: wardrobe.takeAllOff(view.pet)
                    }
                }
            }
        }

        PillSegments {
            id: tabs
            objectName: "slotTabs"
            width: right.width
            options: wardrobe.tabs().map(s => ({value: s.value, label: s.label,
                                                  bg: theme.colors.segmentThumb, fg: theme.colors.ink}))
            selection: view.slot
            onChosen: (value) => view.slot = value
        }

        Flickable {
            id: scroller
            objectName: "tileScroll"
            width: right.width
            height: right.height - preview.height - tabs.height - footer.height - 3 * right.spacing
            contentHeight: tileColumn.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: tileColumn
                width: scroller.width
                spacing: 12
                readonly property var tiles: { view.revision; return view.hasPet ? wardrobe.tiles(view.pet, view.slot) : [] }
                Text {
                    visible: view.slot === "jobs"
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: wardrobe.text("Hats, uniforms and gear for a pet's day job. A tap puts on the whole set.")
                    textFormat: Text.PlainText
                    color: theme.colors.inkSecondary
                    font: theme.font(12, "regular")
                }
                Grid {
                    id: grid
                    columns: 5
                    columnSpacing: 10
                    rowSpacing: 10
                    readonly property real cell: (tileColumn.width - 4 * columnSpacing) / 5
                    Repeater {
                        model: tileColumn.tiles
                        delegate: Rectangle {
                            required property var modelData
                            objectName: "tile:" + modelData.id
                            width: grid.cell
                            height: Math.max(120, face.implicitHeight + 8)
                            radius: 14
                            color: modelData.on ? theme.colors.selectedFill : theme.colors.softFill
                            border.width: modelData.on ? 2.5 : 1
                            border.color: modelData.on ? theme.colors.primary : theme.colors.line
                            Accessible.role: Role.Button
                            Accessible.name: modelData.name
                            Accessible.selected: modelData.on
                            Column {
                                id: face
                                anchors.centerIn: parent
                                spacing: 4
                                // On the pet's pale tint too, so that the outfit shows on any coat.
                                Rectangle {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    width: 70
                                    height: 70
                                    radius: 35
                                    color: view.dressed.tint
                                    Image {
                                        anchors.fill: parent
                                        sourceSize: Qt.size(140, 140)
                                        source: view.portrait(view.slot, modelData.id)
                                    }
                                }
                                Text {
                                    width: grid.cell - 12
                                    horizontalAlignment: Text.AlignHCenter
                                    wrapMode: Text.Wrap
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                    text: modelData.name
                                    textFormat: Text.PlainText
                                    color: theme.colors.ink
                                    font: theme.font(11, "medium")
                                }
                            }
                            Rectangle {
                                visible: modelData.on
                                x: 6
                                y: 6
                                width: 18
                                height: 18
                                radius: 9
                                color: theme.colors.primary
                                Icon {
                                    anchors.centerIn: parent
                                    width: 9
                                    height: 9
                                    name: "checkmark"
                                    weight: "bold"
                                    color: "white"
                                }
                            }
                            MouseArea {
                                id: press
                                anchors.fill: parent
                                hoverEnabled: true
                                onClicked: wardrobe.tap(view.pet, view.slot, modelData.id)
                            }
                            ToolTipText { text: modelData.help; shown: press.containsMouse }
                        }
                    }
                }
                Text {
                    objectName: "nothingHere"
                    visible: view.slot !== "jobs" && tileColumn.tiles.length === 1
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: wardrobe.text("Nothing here yet. The daily check-in brings new things to wear.")
                    textFormat: Text.PlainText
                    color: theme.colors.inkSecondary
                    font: theme.font(13, "regular")
                }
            }
        }

        Item {
            id: footer
            width: right.width
            height: Math.max(profile.height, note.implicitHeight)
            Text {
                id: note
                objectName: "outfitsNote"
                anchors.left: parent.left
                anchors.right: profile.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                text: wardrobe.text("Outfits never change how a pet feels about you. They're for fun.")
                textFormat: Text.PlainText
                color: theme.colors.inkSecondary
                font: theme.font(12, "regular")
            }
            PillButton {
                id: profile
                objectName: "profile"
                anchors.right: parent.right
                look: theme.pill("quiet", true)
                text: wardrobe.text("Profile")
                onClicked: wardrobe.openProfile(view.pet)
            }
        }
    }
}
