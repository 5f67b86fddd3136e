import QtQuick
import Kobble.Enums
import ".."
import "../../kit"

// One tile of the home grid: the 56-point icon with its corner count or dot and its bottom pill,
// the title and a caption. A click opens what the tile stands for; a right click offers to pin
// or unpin it. Tab stops on it and Space or Return opens it.
Item {
    id: tile

    required property var info
    signal pinAsked(var info, point at)

    implicitHeight: face.implicitHeight
    objectName: "tile-" + info.id

    Accessible.role: Role.Button
    Accessible.name: info.accessibleName
    Accessible.focusable: true
    Accessible.onPressAction: panel.tap(info.id)

    activeFocusOnTab: true
    Keys.onSpacePressed: panel.tap(info.id)
    Keys.onReturnPressed: panel.tap(info.id)
    Keys.onEnterPressed: panel.tap(info.id)
    FocusRing { radius: 12 }

    Column {
        id: face
        width: parent.width
        spacing: 6
        // Pressed, it shrinks a little; with less motion it dims instead.
        scale: press.pressed && !theme.reduceMotion ? 0.93 : 1
        opacity: press.pressed && theme.reduceMotion ? 0.7 : 1
        Behavior on scale { enabled: !theme.reduceMotion; NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 56
            height: 56

            AppIcon {
                anchors.fill: parent
                symbol: tile.info.symbol
                tint: tile.info.tint
                muted: tile.info.muted
                fallback: tile.info.title
                opacity: tile.info.off ? 0.6 : 1
            }
            Rectangle { // the icon's edge
                anchors.fill: parent
                radius: 15.5
                color: "transparent"
                border.width: 1
                border.color: Qt.rgba(0, 0, 0, 0.12)
            }
            // The count, the dot and the pill are made only on the few tiles that show them: a
            // panel holds dozens of tiles.
            Loader { // the count
                active: tile.info.count !== ""
                x: parent.width - width / 2 - 4
                y: -height / 2 + 4
                sourceComponent: Rectangle {
                    objectName: "count"
                    height: 16
                    width: Math.max(16, countText.implicitWidth + 10)
                    radius: 8
                    color: theme.colors.danger
                    border.width: 2
                    border.color: theme.colors.surface
                    Text {
                        id: countText
                        anchors.centerIn: parent
                        text: tile.info.count
                        textFormat: Text.PlainText
                        color: "white"
                        font: theme.font(11, "bold")
                    }
                }
            }
            Loader { // the dot
                active: tile.info.dot === true
                x: parent.width - 9
                y: -3
                sourceComponent: Rectangle {
                    width: 12
                    height: 12
                    radius: 6
                    color: theme.colors.primary
                    border.width: 2
                    border.color: theme.colors.surface
                }
            }
            Loader { // the pill, on the icon's foot and clear of the name below it
                active: tile.info.pill !== ""
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - height + 4
                sourceComponent: Rectangle {
                    objectName: "pill"
                    width: pillText.implicitWidth + 10
                    height: pillText.implicitHeight + 3
                    radius: height / 2
                    color: tile.info.pillKind === "paused" ? theme.colors.gold
                         : tile.info.pillKind === "soon" ? theme.colors.surface : theme.colors.toggleOn
                    border.width: tile.info.pillKind === "paused" ? 0 : tile.info.pillKind === "soon" ? 1 : 1.5
                    border.color: tile.info.pillKind === "soon" ? theme.colors.line : theme.colors.surface
                    Text {
                        id: pillText
                        anchors.centerIn: parent
                        text: tile.info.pill
                        textFormat: Text.PlainText
                        color: tile.info.pillKind === "on" ? "white" : theme.colors.ink
                        font: theme.font(11, "bold")
                    }
                }
            }
        }
        FittedTitle {
            objectName: "tileTitle"
            width: parent.width
            text: tile.info.title
            color: tile.info.dimmed ? theme.colors.inkSecondary : theme.colors.ink
            size: 11
            weight: "medium"
            oneLineSmallest: 10
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            visible: tile.info.caption !== ""
            width: parent.width
            topPadding: -4
            text: tile.info.caption
            textFormat: Text.PlainText
            color: theme.colors.inkSecondary
            font: theme.font(11, "regular")
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
    }

    MouseArea {
        id: press
        anchors.fill: parent
        acceptedButtons: Enums.LeftButton | Enums.RightButton
        hoverEnabled: true
        cursorShape: Enums.PointingHandCursor
        onClicked: (mouse) => {
            if (mouse.button === Enums.RightButton) tile.pinAsked(tile.info, mapToItem(null, mouse.x, mouse.y))
            else panel.tap(tile.info.id)
        }
    }
    ToolTipText { text: tile.info.help; shown: press.containsMouse }
}
