import QtQuick
import Kobble.Enums
import ".."
import "../kit"
import "../panel"
import "../panel/apps"

// What the household has found: three counts on top, each opening its page below: the portraits
// (grey silhouettes until found), the outfit pieces per wardrobe tab, and the things the pets own.
Column {
    id: page

    property string part: "zida"
    property string slot: "clothes"
    property string filter: "all"
    readonly property int revision: collection.revision
    readonly property var stats: { revision; return collection.stats() }

    objectName: "collectionApp"
    width: parent ? parent.width : 380
    spacing: 14

    component StatButton: Rectangle {
        id: stat
        property string part
        property string title
        property string big
        property string small
        readonly property bool current: page.part === part
        objectName: "stat:" + part
        width: (page.width - 16) / 3
        height: statColumn.implicitHeight + 18
        radius: 14
        color: current ? theme.colors.selectedFill : theme.colors.softFill
        border.width: current ? 2 : 0
        border.color: theme.colors.ink
        Accessible.role: Role.Button
        Accessible.name: collection.text("{title}, {big} {small}", {title: title, big: big, small: small})
        Accessible.selected: current
        Column {
            id: statColumn
            anchors.centerIn: parent
            spacing: 1
            Text { anchors.horizontalCenter: parent.horizontalCenter; text: stat.title; textFormat: Text.PlainText; color: theme.colors.inkSecondary; font: theme.font(12, "semibold") }
            Text { anchors.horizontalCenter: parent.horizontalCenter; text: stat.big; textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(24, "semibold") }
            Text { anchors.horizontalCenter: parent.horizontalCenter; text: stat.small; textFormat: Text.PlainText; color: theme.colors.inkSecondary; font: theme.font(11, "regular") }
        }
        MouseArea { anchors.fill: parent; onClicked: page.part = stat.part }
    }

    Row {
        spacing: 8
        StatButton {
            part: "zida"; title: collection.text("Zida"); big: page.stats.found
            small: collection.text("of {total} found", {total: page.stats.total})
        }
        StatButton {
            part: "outfits"; title: collection.text("Outfits"); big: page.stats.outfitsYours
            small: collection.text("of {total} yours", {total: page.stats.outfitsTotal})
        }
        StatButton {
            part: "things"; title: collection.text("Things"); big: page.stats.things
            small: collection.text(page.stats.things === 1 ? "thing" : "things")
        }
    }
    Text {
        width: page.width
        wrapMode: Text.Wrap
        text: collection.text("Found means it lived in or visited your household. Nothing here changes how a pet feels about you.")
        textFormat: Text.PlainText
        color: theme.colors.inkSecondary
        font: theme.font(12, "regular")
    }

    // The portraits.
    Column {
        visible: page.part === "zida"
        width: page.width
        spacing: 14
        Repeater {
            model: { page.revision; return collection.sections() }
            delegate: Column {
                required property var modelData
                width: page.width
                spacing: 6
                AppSectionTitle {
                    width: parent.width
                    text: modelData.title
                    trailing: collection.text("{found} of {total}", {found: modelData.found, total: modelData.entries.length})
                }
                Text {
                    visible: modelData.note !== ""
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: modelData.note
                    textFormat: Text.PlainText
                    color: theme.colors.inkSecondary
                    font: theme.font(12, "regular")
                }
                Flow {
                    width: parent.width
                    spacing: 6
                    Repeater {
                        model: modelData.entries
                        delegate: Image {
                            required property var modelData
                            objectName: "portrait:" + modelData.id
                            width: 50
                            height: 50
                            sourceSize: Qt.size(100, 100)
                            source: "image://collection/entry/" + encodeURIComponent(modelData.id) + "/" + page.revision
                            Accessible.role: Role.Graphic
                            Accessible.name: modelData.label
                            HoverHandler { id: portraitHover }
                            ToolTipText { text: modelData.help; shown: portraitHover.hovered }
                        }
                    }
                }
            }
        }
    }

    // The outfit pieces, tried on by a pet of the household.
    Column {
        id: outfitsPage
        visible: page.part === "outfits"
        width: page.width
        spacing: 12
        readonly property var pet: { page.revision; return collection.modelPet() }
        readonly property var list: { page.revision; return collection.outfits(page.slot, page.filter) }
        readonly property int newCount: { page.revision; return collection.outfits(page.slot, "new").length }
        PillSegments {
            width: page.width
            compact: true
            options: [["clothes", "Clothes"], ["head", "Hats"], ["face", "Glasses"], ["neck", "Neck"], ["jobs", "Jobs"]]
                .map(o => ({value: o[0], label: collection.text(o[1]), bg: theme.colors.segmentThumb, fg: theme.colors.ink}))
            selection: page.slot
            onChosen: (value) => page.slot = value
        }
        Item {
            width: page.width
            height: wardrobeButton.height
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Repeater {
                    model: [["all", collection.text("All")], ["yours", collection.text("Yours")], ["new", collection.text("New")]].filter(f => f[0] !== "new" || outfitsPage.newCount > 0)
                    delegate: Chip {
                        required property var modelData
                        objectName: "filter:" + modelData[0]
                        text: modelData[1]
                        bg: page.filter === modelData[0] ? theme.colors.primary : theme.colors.softFill
                        fg: page.filter === modelData[0] ? "white" : theme.colors.ink
                        MouseArea { anchors.fill: parent; onClicked: page.filter = modelData[0] }
                    }
                }
            }
            PillButton {
                id: wardrobeButton
                objectName: "openWardrobe"
                anchors.right: parent.right
                look: theme.pill("outlined", true)
                text: collection.text("Open the Wardrobe")
                onClicked: collection.openWardrobe()
            }
        }
        Grid {
            id: pieces
            visible: outfitsPage.pet.id !== undefined && outfitsPage.list.length > 0
            columns: 4
            columnSpacing: 8
            rowSpacing: 8
            readonly property real cell: (page.width - 3 * columnSpacing) / 4
            Repeater {
                model: pieces.visible ? outfitsPage.list : []
                delegate: Rectangle {
                    required property var modelData
                    objectName: "piece:" + modelData.id
                    width: pieces.cell
                    height: Math.max(96, tileFace.implicitHeight) + 8
                    radius: 12
                    color: theme.colors.softFill
                    border.width: 1
                    border.color: theme.colors.line
                    Accessible.role: Role.Graphic
                    Accessible.name: modelData.label
                    Column {
                        id: tileFace
                        anchors.centerIn: parent
                        spacing: 3
                        Image {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 58
                            height: 58
                            sourceSize: Qt.size(116, 116)
                            source: "image://collection/piece/" + encodeURIComponent(modelData.id) + "/" + page.revision
                        }
                        Text {
                            width: pieces.cell - 8
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            text: modelData.name
                            textFormat: Text.PlainText
                            color: theme.colors.ink
                            font: theme.font(11, "medium")
                        }
                    }
                    Rectangle {
                        visible: modelData.isNew
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: 4
                        width: newLabel.implicitWidth + 10
                        height: newLabel.implicitHeight + 4
                        radius: height / 2
                        color: theme.colors.primary
                        Text { id: newLabel; anchors.centerIn: parent; text: collection.text("New").toUpperCase(); textFormat: Text.PlainText; color: "white"; font: theme.font(11, "bold") }
                    }
                }
            }
        }
        Text {
            objectName: "emptyOutfits"
            visible: !pieces.visible
            width: page.width
            wrapMode: Text.Wrap
            text: collection.text(page.filter === "new" ? "Nothing new right now."
                                                        : "Nothing here yet. The daily check-in brings new things to wear.")
            textFormat: Text.PlainText
            color: theme.colors.inkSecondary
            font: theme.font(13, "regular")
        }
        Text {
            visible: page.stats.outfitsToEarn > 0
            width: page.width
            wrapMode: Text.Wrap
            text: collection.text("{count, plural, one {# more comes} other {# more come}} from the daily check-in, one at a time.", {count: page.stats.outfitsToEarn})
            textFormat: Text.PlainText
            color: theme.colors.inkSecondary
            font: theme.font(12, "regular")
        }
    }

    // What the pets own.
    Column {
        visible: page.part === "things"
        width: page.width
        spacing: 8
        readonly property var list: { page.revision; return collection.things() }
        AppSectionTitle { width: parent.width; text: collection.text("What the pets own") }
        Text {
            visible: parent.list.length === 0
            width: page.width
            wrapMode: Text.Wrap
            text: collection.text("Nobody owns anything yet. Zida pick things up as the days go by, and lend them to each other.")
            textFormat: Text.PlainText
            color: theme.colors.inkSecondary
            font: theme.font(13, "regular")
        }
        Repeater {
            model: parent.list
            delegate: Rectangle {
                required property var modelData
                objectName: "thing"
                width: page.width
                height: thingRow.implicitHeight + 20
                radius: 14
                color: theme.colors.softFill
                Accessible.role: Role.StaticText
                Accessible.name: modelData.name + ", " + modelData.subtitle + ", " + modelData.condition
                Row {
                    id: thingRow
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 26; height: 26; radius: 13
                        color: modelData.color
                        Rectangle { anchors.fill: parent; anchors.margins: 3; radius: width / 2; color: "transparent"; border.width: 3; border.color: modelData.color2 }
                    }
                    Column {
                        width: page.width - 140
                        spacing: 1
                        Text { text: modelData.name; textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(14, "semibold") }
                        Text { text: modelData.subtitle; textFormat: Text.PlainText; color: theme.colors.inkSecondary; font: theme.font(12, "regular") }
                    }
                    Chip { anchors.verticalCenter: parent.verticalCenter; text: modelData.condition; bg: "#F1EEF4"; fg: "#4A4552"; size: 11 }
                }
            }
        }
    }
}
