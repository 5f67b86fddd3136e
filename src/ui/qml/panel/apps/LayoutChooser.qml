import QtQuick
import Kobble.Enums
import "../../kit"
import "../.."
import ".."

// Until the user says "Done": how the home grid can be laid out, with a miniature of each layout.
Rectangle {
    id: chooser

    readonly property string current: { panel.revision; return panel.layout }
    readonly property var layouts: panel.layouts()

    objectName: "layoutChooser"
    height: column.implicitHeight + 24
    radius: 14
    color: theme.colors.selectedFill
    border.width: 1.5
    border.color: theme.colors.warmLine

    Column {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 10

        Row {
            width: parent.width
            spacing: 10
            Item {
                width: 22
                height: 18
                Icon { anchors.centerIn: parent; width: 16; height: 16; name: "house.fill"; color: theme.colors.primary }
                Accessible.ignored: true
            }
            Column {
                width: parent.width - 32
                spacing: 2
                Text {
                    text: panel.text("This is your home")
                    textFormat: Text.PlainText
                    color: theme.colors.ink
                    font: theme.font(14, "semibold")
                }
                Text {
                    width: parent.width
                    text: panel.text("Everything Kobble does has a tile here. Pick how you'd like them laid out.")
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    color: theme.colors.inkSecondary
                    font: theme.font(12, "regular")
                }
            }
        }
        Row {
            spacing: 10
            Repeater {
                model: chooser.layouts
                Rectangle {
                    required property var modelData
                    readonly property bool chosen: modelData.id === chooser.current
                    objectName: "layout-" + modelData.id
                    width: (column.width - 3 * 10) / 4
                    height: card.implicitHeight + 16
                    radius: 14
                    color: chosen ? theme.colors.selectedFill : theme.colors.surface
                    border.width: chosen ? 2 : 1
                    border.color: chosen ? theme.colors.primary : theme.colors.line
                    Column {
                        id: card
                        anchors.centerIn: parent
                        spacing: 6
                        LayoutPreview { anchors.horizontalCenter: parent.horizontalCenter; layout: parent.parent.modelData.id; unit: 0.85 }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            // A long name shrinks to stay inside its card.
                            width: Math.min(implicitWidth, card.parent.width - 8)
                            text: parent.parent.modelData.title
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignHCenter
                            color: theme.colors.ink
                            font: theme.font(12, "semibold")
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 9
                            elide: Text.ElideRight
                        }
                    }
                    MouseArea { anchors.fill: parent; onClicked: panel.setLayout(parent.modelData.id) }
                    Accessible.role: Role.Button
                    Accessible.name: modelData.title
                    Accessible.selected: chosen
                    activeFocusOnTab: true
                    Keys.onSpacePressed: panel.setLayout(modelData.id)
                    Keys.onReturnPressed: panel.setLayout(modelData.id)
                    Keys.onEnterPressed: panel.setLayout(modelData.id)
                    Accessible.focusable: true
                    Accessible.onPressAction: panel.setLayout(modelData.id)
                    FocusRing { radius: 12 }
                }
            }
        }
        Item {
            width: parent.width
            height: Math.max(summary.implicitHeight, done.height)
            Text {
                id: summary
                width: parent.width - done.width - 10
                anchors.verticalCenter: parent.verticalCenter
                text: { const l = chooser.layouts.find(x => x.id === chooser.current); return l ? l.summary : "" }
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                color: theme.colors.inkSecondary
                font: theme.font(12, "regular")
            }
            PillButton {
                id: done
                reduceMotion: theme.reduceMotion
                objectName: "layoutDone"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                look: theme.pill("primary", true)
                text: panel.text("Done")
                onClicked: panel.finishChoosingLayout()
            }
        }
    }
}
