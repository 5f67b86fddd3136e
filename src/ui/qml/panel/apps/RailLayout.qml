import QtQuick
import Kobble.Enums
import "../../kit"

// A list of the sections on the left, the picked one's tiles on the right.
Row {
    id: rail

    signal pinAsked(var info, point at)
    readonly property string picked: { panel.revision; return panel.pickedCategory() }
    readonly property var sections: { panel.revision; return panel.sections() }

    spacing: 14

    Column {
        width: 156
        spacing: 2
        Repeater {
            model: rail.sections
            Rectangle {
                required property var modelData
                readonly property bool chosen: modelData.id === rail.picked
                objectName: "category-" + modelData.id
                width: 156
                height: Math.max(38, name.implicitHeight + 14)
                radius: 11
                color: chosen ? theme.colors.softFill : "transparent"
                Row {
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    spacing: 9
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        size: 24
                        symbol: parent.parent.modelData.symbol
                        tint: parent.parent.modelData.tint
                        fallback: parent.parent.modelData.title
                    }
                    Text {
                        id: name
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 24 - 9 * 2 - 20
                        text: parent.parent.modelData.title
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        color: theme.colors.ink
                        font: theme.font(13, "semibold")
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        horizontalAlignment: Text.AlignRight
                        text: parent.parent.modelData.count
                        textFormat: Text.PlainText
                        color: theme.colors.inkSecondary
                        font: theme.font(11, "medium")
                    }
                }
                MouseArea { anchors.fill: parent; onClicked: panel.selectCategory(parent.modelData.id) }
                Accessible.role: Role.Button
                Accessible.name: modelData.title
                Accessible.selected: chosen
                activeFocusOnTab: true
                Keys.onSpacePressed: panel.selectCategory(modelData.id)
                Keys.onReturnPressed: panel.selectCategory(modelData.id)
                Keys.onEnterPressed: panel.selectCategory(modelData.id)
                Accessible.focusable: true
                Accessible.onPressAction: panel.selectCategory(modelData.id)
                FocusRing { radius: 10 }
            }
        }
    }
    Column {
        width: rail.width - 156 - rail.spacing
        spacing: 8
        Text {
            text: { const s = rail.sections.find(x => x.id === rail.picked); return s ? s.title : "" }
            textFormat: Text.PlainText
            color: theme.colors.ink
            font: theme.font(16, "semibold")
            Accessible.role: Role.Heading
        }
        TileGrid {
            width: parent.width
            count: 3
            tiles: { panel.revision; return panel.tiles(rail.picked) }
            onPinAsked: (info, at) => rail.pinAsked(info, at)
        }
    }
}
