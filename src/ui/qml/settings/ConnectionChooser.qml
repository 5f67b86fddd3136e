import QtQuick
import Kobble.Enums
import "../kit"
import "../panel"
import ".."

// The two network modes as cards to choose from, and what each means: what works either way, and
// what the Online mode adds (or, offline, what waits for it). It changes nothing itself: a card
// asks its host to take its mode, by a click, Space or an arrow.
Column {
    id: chooser

    property string mode: "online"
    property bool compact: false
    // Where the host has little room the lists scroll within this height.
    property real listsMaxHeight: Infinity
    // Shown between the cards and the lists.
    default property alias extra: extraSpace.data
    signal chose(string mode)

    function t(english) { return connectionRows.text(english) }

    spacing: compact ? 12 : 16

    Row {
        width: parent.width
        spacing: 12
        Repeater {
            id: modeCards
            model: ["online", "offline"]
            Rectangle {
                id: card
                required property string modelData
                required property int index
                readonly property bool selected: chooser.mode === modelData
                readonly property bool online: modelData === "online"
                objectName: "mode-" + modelData
                width: (chooser.width - 12) / 2
                height: cardText.implicitHeight + 28
                radius: 16
                color: selected ? theme.colors.softFill : "transparent"
                border.width: selected ? 2 : 1
                border.color: selected ? theme.colors.ink : theme.colors.line
                Accessible.role: Role.Button
                Accessible.name: connectionRows.title(modelData) + ". " + connectionRows.summary(modelData)
                Accessible.selected: selected
                Accessible.focusable: true
                Accessible.onPressAction: take()
                function take() { if (!selected) chooser.chose(modelData) }
                // One stop for Tab, as a pair of radio buttons: the arrows take the other mode
                // and the focus with it.
                activeFocusOnTab: selected || activeFocus
                Keys.onSpacePressed: take()
                Keys.onPressed: (event) => {
                    if (![Enums.Key_Left, Enums.Key_Right, Enums.Key_Up, Enums.Key_Down].includes(event.key)) return
                    event.accepted = true
                    const other = modeCards.itemAt(1 - index)
                    if (!other) return
                    other.forceActiveFocus(Enums.TabFocusReason)
                    other.take()
                }
                FocusRing { radius: card.radius + 3 }
                Column {
                    id: cardText
                    x: 14
                    y: 14
                    width: parent.width - 28
                    spacing: 6
                    Item {
                        width: parent.width
                        height: 22
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 8
                            Icon {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 16
                                height: 16
                                name: card.online ? "network" : "eye.slash"
                                color: theme.colors.ink
                            }
                            Text {
                                text: connectionRows.title(card.modelData)
                                textFormat: Text.PlainText
                                font: theme.font(17, "semibold")
                                color: theme.colors.ink
                            }
                        }
                        Icon {
                            visible: card.selected
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: 18
                            height: 18
                            name: "checkmark.circle.fill"
                            color: theme.colors.primary
                        }
                        Rectangle {
                            visible: !card.selected
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: 18
                            height: 18
                            radius: 9
                            color: "transparent"
                            border.width: 1.5
                            border.color: theme.colors.inkSecondary
                        }
                    }
                    Text {
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: connectionRows.summary(card.modelData)
                        textFormat: Text.PlainText
                        font: theme.font(13, "regular")
                        color: theme.colors.inkSecondary
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Enums.PointingHandCursor
                    onClicked: card.take()
                }
            }
        }
    }

    Column {
        id: extraSpace
        width: parent.width
    }

    BoundedScroll {
        objectName: "connectionLists"
        width: parent.width
        maxHeight: chooser.listsMaxHeight
        Row {
        width: parent.width
        spacing: 16
        Repeater {
            model: [{"title": chooser.t("On this computer, either way"), "rows": connectionRows.everywhere(), "included": true},
                    chooser.mode === "online"
                        ? {"title": chooser.t("Online adds"), "rows": connectionRows.onlineOnly(), "included": true}
                        : {"title": chooser.t("Waits for Online mode"), "rows": connectionRows.onlineOnly(), "included": false}]
            Column {
                id: list
                required property var modelData
                required property int index
                objectName: "connectionList-" + index
                width: (chooser.width - 16) / 2
                spacing: chooser.compact ? 5 : 7
                Text {
                    objectName: "listTitle"
                    Accessible.role: Role.Heading
                    Accessible.name: text
                    text: list.modelData.title
                    textFormat: Text.PlainText
                    font: theme.font(13, "semibold")
                    color: theme.colors.inkSecondary
                }
                Repeater {
                    model: list.modelData.rows
                    Row {
                        required property var modelData
                        width: list.width
                        spacing: 8
                        Accessible.role: Role.StaticText
                        Accessible.name: modelData.title
                        Icon {
                            width: 18
                            height: 14
                            name: list.modelData.included ? parent.modelData.symbol : "xmark.circle.fill"
                            color: list.modelData.included ? theme.colors.ink : theme.colors.inkSecondary
                        }
                        Column {
                            width: parent.width - 26
                            spacing: 1
                            Text {
                                width: parent.width
                                wrapMode: Text.Wrap
                                text: parent.parent.modelData.title
                                textFormat: Text.PlainText
                                font: theme.font(13, "medium")
                                color: list.modelData.included ? theme.colors.ink : theme.colors.inkSecondary
                            }
                            Text {
                                visible: !chooser.compact
                                width: parent.width
                                wrapMode: Text.Wrap
                                text: parent.parent.modelData.detail
                                textFormat: Text.PlainText
                                font: theme.font(11, "regular")
                                color: theme.colors.inkSecondary
                            }
                        }
                    }
                }
            }
        }
    }
    }
}
