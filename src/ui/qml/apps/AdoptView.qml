import QtQuick
import Kobble.Enums
import ".."
import "../kit"
import "../panel"
import "../profile"

// The adopt window: a starting pet who does not live here yet, or a pet of one's own from a kind,
// a coat and a name; once the household is full, how to make room.
Rectangle {
    id: view

    property string kind: "cat"
    property string coat: adoption.firstCoat("cat")
    property string adopted: ""
    readonly property var head: { adoption.revision; return adoption.header() }
    readonly property var cast: { adoption.revision; return adoption.cast() }

    objectName: "adoptView"
    color: theme.colors.surface
    LayoutMirroring.enabled: theme.rightToLeft
    LayoutMirroring.childrenInherit: true

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            x: 24
            y: 24
            width: parent.width - 48
            spacing: 22

            Column {
                width: parent.width
                spacing: 4
                Text { width: parent.width; horizontalAlignment: Text.AlignLeft; text: panel.text("Adopt a pet"); textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(28, "semibold") }
                Text { objectName: "adoptCount"; width: parent.width; horizontalAlignment: Text.AlignLeft; text: view.head.count || ""; textFormat: Text.PlainText; color: theme.colors.inkSecondary; font: theme.font(14, "regular") }
            }

            Row {
                objectName: "movedIn"
                visible: view.adopted !== ""
                spacing: 6
                Icon { anchors.verticalCenter: parent.verticalCenter; width: 16; height: 16; name: "sparkles"; color: theme.colors.mintDark }
                Text { text: panel.text("{name} moved in. Say hello on your desktop.", {name: view.adopted}); textFormat: Text.PlainText; color: theme.colors.successText; font: theme.font(14, "semibold") }
            }

            Column { // the cast
                visible: view.head.room === true
                width: parent.width
                spacing: 12
                SectionTitle { width: parent.width; horizontalAlignment: Text.AlignLeft; text: panel.text("Meet the cast") }
                Grid {
                    id: grid
                    columns: 4
                    columnSpacing: 12
                    rowSpacing: 12
                    readonly property real cell: (column.width - 3 * 12) / 4
                    Repeater {
                        model: view.cast
                        Rectangle {
                            required property var modelData
                            objectName: "cast-" + modelData.id
                            width: grid.cell
                            height: card.implicitHeight + 20
                            radius: 18
                            color: theme.colors.softFill
                            Accessible.role: Role.Button
                            Accessible.name: panel.text("Adopt {name}", {name: modelData.name})
                            Column {
                                id: card
                                x: 10
                                y: 10
                                width: parent.width - 20
                                spacing: 6
                                Rectangle {
                                    width: parent.width
                                    height: 104
                                    radius: 14
                                    color: modelData.tint
                                    Portrait { anchors.centerIn: parent; key: modelData.portrait; size: 88 }
                                }
                                Text { anchors.horizontalCenter: parent.horizontalCenter; text: modelData.name; textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(16, "semibold") }
                                Text {
                                    objectName: "castLine"
                                    width: parent.width
                                    horizontalAlignment: Text.AlignHCenter
                                    wrapMode: Text.Wrap
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                    text: modelData.line
                                    textFormat: Text.PlainText
                                    color: theme.colors.inkSecondary
                                    font: theme.font(11, "regular")
                                }
                                Rectangle {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    width: adoptWord.implicitWidth + 24
                                    height: adoptWord.implicitHeight + 10
                                    radius: height / 2
                                    color: theme.colors.primary
                                    Text { id: adoptWord; anchors.centerIn: parent; text: panel.text("Adopt"); textFormat: Text.PlainText; color: theme.colors.onPrimary; font: theme.font(12, "semibold") }
                                }
                            }
                            MouseArea { anchors.fill: parent; cursorShape: Enums.PointingHandCursor; onClicked: view.adopted = adoption.adoptTemplate(modelData.id) }
                        }
                    }
                }
                Text {
                    visible: view.cast.length === 0
                    text: panel.text("Everyone from the cast lives with you already. Make your own below.")
                    textFormat: Text.PlainText
                    color: theme.colors.inkSecondary
                    font: theme.font(13, "regular")
                }
            }

            Column { // make your own
                visible: view.head.room === true
                width: parent.width
                spacing: 12
                SectionTitle { width: parent.width; horizontalAlignment: Text.AlignLeft; text: panel.text("Or make your own") }
                Flickable {
                    width: parent.width
                    height: 86
                    contentWidth: kinds.implicitWidth
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    // A right-to-left page starts the kinds at its right edge.
                    Component.onCompleted: if (theme.rightToLeft) contentX = Math.max(0, contentWidth - width)
                    Row {
                        id: kinds
                        spacing: 10
                        Repeater {
                            model: adoption.kinds()
                            Rectangle {
                                required property var modelData
                                readonly property bool chosen: modelData.kind === view.kind
                                objectName: "kind-" + modelData.kind
                                width: 84
                                height: 86
                                radius: 14
                                color: chosen ? theme.colors.selectedFill : theme.colors.softFill
                                border.width: chosen ? 2 : 0
                                border.color: theme.colors.primary
                                Accessible.role: Role.Button
                                Accessible.name: modelData.name
                                Column {
                                    anchors.centerIn: parent
                                    spacing: 4
                                    Portrait { anchors.horizontalCenter: parent.horizontalCenter; key: modelData.portrait; size: 54 }
                                    Text { anchors.horizontalCenter: parent.horizontalCenter; text: modelData.name; textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(12, "semibold") }
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: {
                                        view.kind = modelData.kind
                                        view.coat = adoption.firstCoat(modelData.kind)
                                    }
                                }
                            }
                        }
                    }
                }
                Row {
                    anchors.left: parent.left
                    spacing: 10
                    Repeater {
                        model: adoption.coats(view.kind)
                        Rectangle {
                            required property var modelData
                            readonly property bool chosen: modelData.id === view.coat
                            objectName: "coat-" + modelData.id
                            width: 60
                            height: 60
                            radius: 30
                            color: chosen ? theme.colors.selectedFill : theme.colors.softFill
                            border.width: chosen ? 2.5 : 1
                            border.color: chosen ? theme.colors.primary : theme.colors.line
                            Accessible.role: Role.Button
                            Accessible.name: modelData.name
                            Portrait { anchors.centerIn: parent; key: modelData.portrait; size: 46 }
                            MouseArea { anchors.fill: parent; onClicked: view.coat = modelData.id }
                        }
                    }
                }
                Row {
                    anchors.left: parent.left
                    spacing: 10
                    Portrait { anchors.verticalCenter: parent.verticalCenter; key: adoption.portrait(view.kind, view.coat, "happy"); size: 64 }
                    NameField { id: name; objectName: "adoptName"; anchors.verticalCenter: parent.verticalCenter; width: 200; textSize: 14 }
                    PillButton {
                        objectName: "adoptOwn"
                        anchors.verticalCenter: parent.verticalCenter
                        reduceMotion: theme.reduceMotion
                        look: theme.pill("primary", true)
                        text: panel.text("Adopt")
                        onClicked: {
                            view.adopted = adoption.adopt(view.kind, view.coat, name.text)
                            name.text = ""
                        }
                    }
                }
            }

            Column { // full
                objectName: "householdFull"
                visible: view.head.room !== true
                spacing: 10
                Text { text: panel.text("Your household is full (10 pets)."); textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(15, "regular") }
                Text { text: panel.text("Send someone on vacation in the Pets app to make room."); textFormat: Text.PlainText; color: theme.colors.inkSecondary; font: theme.font(13, "regular") }
            }

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                text: panel.text("Strays drop by now and then and can ask to move in. Rare pets turn up on their own. Neither is ever for sale.")
                textFormat: Text.PlainText
                color: theme.colors.inkSecondary
                font: theme.font(12, "regular")
            }
        }
    }
}
