import QtQuick
import Kobble.Enums
import "../../kit"

// Six tabs, one group of sections at a time; a tab of several sections heads each of them.
Column {
    id: tabs

    signal pinAsked(var info, point at)
    readonly property string selected: { panel.revision; return panel.selectedTab() }
    readonly property var sections: { panel.revision; return panel.sections() }
    readonly property var shownSections: panel.tabSections(selected)

    spacing: 14

    Rectangle {
        width: parent.width
        height: 36
        radius: 12
        color: theme.colors.segmentTrack
        Row {
            anchors.fill: parent
            anchors.margins: 3
            spacing: 2
            Repeater {
                model: panel.tabs()
                Rectangle {
                    required property var modelData
                    readonly property bool chosen: modelData.id === tabs.selected
                    objectName: "tab-" + modelData.id
                    width: (parent.width - 5 * 2) / 6
                    height: parent.height
                    radius: 9
                    color: chosen ? theme.colors.surface : "transparent"
                    FittedTitle {
                        anchors.fill: parent
                        anchors.leftMargin: 4
                        anchors.rightMargin: 4
                        text: parent.modelData.title
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: parent.chosen ? theme.colors.ink : theme.colors.inkSecondary
                        oneLineSmallest: 9
                        twoLineSize: 10.5
                        lineHeight: 0.9
                    }
                    MouseArea { anchors.fill: parent; onClicked: panel.selectTab(parent.modelData.id) }
                    Accessible.role: Role.PageTab
                    Accessible.name: modelData.title
                    Accessible.selected: chosen
                    activeFocusOnTab: true
                    Keys.onSpacePressed: panel.selectTab(modelData.id)
                    Keys.onReturnPressed: panel.selectTab(modelData.id)
                    Keys.onEnterPressed: panel.selectTab(modelData.id)
                    Accessible.focusable: true
                    Accessible.onPressAction: panel.selectTab(modelData.id)
                    FocusRing { radius: 12 }
                }
            }
        }
    }

    Repeater {
        model: tabs.shownSections
        Column {
            required property string modelData
            width: tabs.width
            spacing: 8
            AppSectionTitle {
                visible: tabs.shownSections.length > 1
                text: { const s = tabs.sections.find(x => x.id === parent.modelData); return s ? s.title : "" }
            }
            TileGrid {
                width: parent.width
                tiles: { panel.revision; return panel.tiles(parent.modelData) }
                onPinAsked: (info, at) => tabs.pinAsked(info, at)
            }
        }
    }
}
