import QtQuick
import Kobble.Enums
import "../panel"

// A pet's menu in the plain form a screen reader reads: a pop-up menu of rows apart by
// separators, the first row current. The arrow keys walk the rows, Return or Space chooses one,
// Escape closes the menu; so does a click on a row.
Rectangle {
    id: view

    required property var menu
    readonly property var rows: menu.rows

    // The next row that can be chosen from `from` in `step`'s direction, wrapping; -1 with none.
    function usable(from, step) {
        for (let i = 1; i <= rows.length; ++i) {
            const at = (from + step * i + rows.length * 2) % rows.length
            if (!rows[at].separator) return at
        }
        return -1
    }

    implicitWidth: Math.max(220, Math.min(360, list.widest + 48))
    implicitHeight: list.contentHeight + 12
    color: theme.colors.menuFill
    border.width: 1
    border.color: theme.colors.line
    Accessible.role: Role.PopupMenu
    Accessible.name: menu.title
    // The keys go to the rows, whose current one a screen reader follows.
    onActiveFocusChanged: if (activeFocus) list.forceActiveFocus()

    ListView {
        id: list
        objectName: "rows"

        property real widest: 0

        x: 6
        y: 6
        width: parent.width - 12
        height: contentHeight
        interactive: false
        focus: true
        model: view.rows
        currentIndex: view.usable(-1, 1)
        keyNavigationEnabled: false
        Keys.onUpPressed: currentIndex = view.usable(currentIndex, -1)
        Keys.onDownPressed: currentIndex = view.usable(currentIndex, 1)
        Keys.onReturnPressed: view.menu.choose(currentIndex)
        Keys.onEnterPressed: view.menu.choose(currentIndex)
        Keys.onSpacePressed: view.menu.choose(currentIndex)
        Keys.onEscapePressed: view.menu.dismiss()

        delegate: Item {
            id: row

            required property var modelData
            required property int index
            readonly property bool current: ListView.isCurrentItem

            objectName: modelData.separator ? "separator" : "row-" + index
            width: ListView.view.width
            height: modelData.separator ? 9 : 28
            // The current row takes the focus, so a screen reader follows the arrow keys.
            focus: current
            Accessible.role: modelData.separator ? Role.Separator : Role.MenuItem
            Accessible.name: modelData.separator ? "" : modelData.title
            Accessible.focusable: !modelData.separator
            Accessible.focused: current && list.activeFocus
            Accessible.onPressAction: if (!modelData.separator) view.menu.choose(index)

            Rectangle {
                visible: row.modelData.separator
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 1
                color: theme.colors.line
            }
            Rectangle {
                visible: !row.modelData.separator
                anchors.fill: parent
                radius: 6
                color: row.current ? theme.colors.segmentTrack : "transparent"
            }
            Icon {
                visible: !row.modelData.separator && row.modelData.icon !== ""
                anchors.verticalCenter: parent.verticalCenter
                x: 8
                width: 13
                height: 13
                name: row.modelData.icon
                color: theme.colors.inkSecondary
            }
            Text {
                id: label
                visible: !row.modelData.separator
                anchors.verticalCenter: parent.verticalCenter
                x: 30
                width: parent.width - x - 8
                text: row.modelData.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: theme.colors.ink
                font: theme.font(13, "medium")
                Component.onCompleted: list.widest = Math.max(list.widest, implicitWidth)
            }
            MouseArea {
                anchors.fill: parent
                enabled: !row.modelData.separator
                hoverEnabled: true
                onEntered: list.currentIndex = row.index
                onClicked: view.menu.choose(row.index)
            }
        }
    }
}
