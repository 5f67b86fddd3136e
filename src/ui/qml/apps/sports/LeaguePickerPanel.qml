import QtQuick
import Kobble.Enums
import QtQuick.Templates as T
import "../../panel"

// Every league that can be picked, in collapsible sections ("Popular" first, then the regions),
// with a search of leagues and countries. While searching every matching section is open; Return
// picks the first match. It never closes itself: its owner decides what picking means.
Rectangle {
    id: picker

    property string selected
    signal pick(string code)

    property string query: ""
    property var opened: sports.openedAtFirst(selected)
    readonly property var page: { sports.revision; return sports.leagues(picker.query, picker.selected, picker.opened) }

    objectName: "leaguePicker"
    // A popup stands outside the page, so it reads the page's direction itself.
    LayoutMirroring.enabled: theme.rightToLeft
    LayoutMirroring.childrenInherit: true
    width: 320
    height: 400
    color: theme.colors.surface

    function toggle(id) {
        if (page.searching) return
        const at = opened.indexOf(id)
        opened = at >= 0 ? opened.filter(o => o !== id) : opened.concat([id])
    }

    Rectangle {
        id: search
        x: 12
        y: 12
        width: parent.width - 24
        height: 36
        radius: 18
        color: theme.colors.softFill
        Icon {
            id: glass
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
            name: "magnifyingglass"
            color: theme.colors.inkSecondary
            Accessible.ignored: true
        }
        TextInput {
            id: field
            objectName: "leagueSearch"
            anchors.left: glass.right
            anchors.leftMargin: 6
            anchors.right: clear.visible ? clear.left : parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: picker.query
            font: theme.font(14, "regular")
            color: theme.colors.ink
            clip: true
            Accessible.role: Role.EditableText
            Accessible.name: panel.text("Search leagues and countries")
            onTextEdited: picker.query = text
            Keys.onReturnPressed: {
                const code = sports.firstLeague(picker.query)
                if (code !== "") picker.pick(code)
            }
            Text {
                visible: field.text === ""
                anchors.verticalCenter: parent.verticalCenter
                text: panel.text("Search leagues and countries")
                textFormat: Text.PlainText
                font: theme.font(14, "regular")
                color: theme.colors.inkSecondary
            }
        }
        Icon {
            id: clear
            objectName: "clearLeagueSearch"
            visible: picker.query !== ""
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            name: "xmark.circle.fill"
            color: theme.colors.inkSecondary
            Accessible.role: Role.Button
            Accessible.name: panel.text("Clear search")
            Accessible.onPressAction: picker.query = ""
            TapHandler { onTapped: picker.query = "" }
        }
    }
    Rectangle {
        id: divider
        y: search.y + search.height + 12
        width: parent.width
        height: 1
        color: theme.colors.line
    }
    Flickable {
        id: list
        anchors.top: divider.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: sections.implicitHeight + 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: T.ScrollBar {
            width: 6
            contentItem: Rectangle { radius: 3; color: theme.colors.dashLine }
        }

        Column {
            id: sections
            anchors.left: parent.left
            anchors.leftMargin: 8
            y: 8
            width: list.width - 16
            spacing: 4

            Text {
                objectName: "noLeague"
                visible: picker.page.sections.length === 0
                width: parent.width
                topPadding: 24
                bottomPadding: 24
                text: panel.text("No league or country matches")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                font: theme.font(13, "regular")
                color: theme.colors.inkSecondary
            }
            Repeater {
                model: picker.page.sections
                delegate: Column {
                    id: section
                    required property var modelData
                    width: sections.width
                    spacing: 2
                    Item {
                        objectName: "section:" + section.modelData.id
                        width: parent.width
                        height: header.implicitHeight + 14
                        Accessible.role: Role.Heading
                        Accessible.name: section.modelData.title
                        Accessible.description: section.modelData.hint
                        Row {
                            id: header
                            anchors.left: parent.left
                            anchors.leftMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 16
                            spacing: 6
                            Icon {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 10
                                height: 10
                                name: theme.rightToLeft ? "chevron.left" : "chevron.right"
                                weight: "bold"
                                color: theme.colors.inkSecondary
                                rotation: section.modelData.expanded ? 90 : (LayoutMirroring.enabled ? 180 : 0)
                            }
                            Icon {
                                visible: section.modelData.popular
                                anchors.verticalCenter: parent.verticalCenter
                                width: 11
                                height: 11
                                name: "star.fill"
                                color: theme.colors.gold
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: section.modelData.title
                                textFormat: Text.PlainText
                                font: theme.font(13, "semibold")
                                color: theme.colors.ink
                            }
                        }
                        Text {
                            anchors.right: parent.right
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            text: section.modelData.count
                            textFormat: Text.PlainText
                            font: theme.font(12, "regular")
                            color: theme.colors.inkSecondary
                        }
                        TapHandler { onTapped: picker.toggle(section.modelData.id) }
                    }
                    Repeater {
                        model: section.modelData.leagues
                        delegate: Rectangle {
                            id: leagueRow
                            required property var modelData
                            objectName: "league:" + modelData.rowId
                            width: section.width
                            height: Math.max(rowNames.implicitHeight, 16) + 12
                            radius: 10
                            color: modelData.selected ? theme.colors.selectedFill : "transparent"
                            Accessible.role: Role.Button
                            Accessible.name: modelData.subtitle !== "" ? modelData.name + ", " + modelData.subtitle : modelData.name
                            Accessible.selected: modelData.selected
                            Accessible.onPressAction: picker.pick(modelData.code)
                            Icon {
                                id: sportIcon
                                anchors.left: parent.left
                                anchors.leftMargin: 28
                                anchors.verticalCenter: parent.verticalCenter
                                width: 11
                                height: 11
                                name: leagueRow.modelData.symbol
                                color: theme.colors.inkSecondary
                            }
                            Column {
                                id: rowNames
                                anchors.left: sportIcon.right
                                anchors.leftMargin: 8
                                anchors.right: check.left
                                anchors.rightMargin: 8
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 1
                                Text {
                                    width: parent.width
                                    text: leagueRow.modelData.name
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    horizontalAlignment: Text.AlignLeft
                                    font: theme.font(14, leagueRow.modelData.selected ? "semibold" : "regular")
                                    color: theme.colors.ink
                                }
                                Text {
                                    visible: leagueRow.modelData.subtitle !== ""
                                    width: parent.width
                                    text: leagueRow.modelData.subtitle
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    horizontalAlignment: Text.AlignLeft
                                    font: theme.font(11, "regular")
                                    color: theme.colors.inkSecondary
                                }
                            }
                            Icon {
                                id: check
                                objectName: "leagueCheck"
                                visible: leagueRow.modelData.selected
                                anchors.right: parent.right
                                anchors.rightMargin: 8
                                anchors.verticalCenter: parent.verticalCenter
                                width: 12
                                height: 12
                                name: "checkmark"
                                weight: "bold"
                                color: theme.colors.primary
                            }
                            TapHandler { onTapped: picker.pick(leagueRow.modelData.code) }
                        }
                    }
                }
            }
        }
    }

    // Typing goes to the search at once; the selected league's row in its region's section
    // stands in the middle of the list at first.
    Component.onCompleted: Qt.callLater(() => {
        field.forceActiveFocus()
        const target = picker.page.scrollTo
        if (target === "") return
        const row = findRow(sections, "league:" + target)
        if (!row) return
        const at = row.mapToItem(sections, 0, 0).y
        list.contentY = Math.max(0, Math.min(at - (list.height - row.height) / 2, list.contentHeight - list.height))
    })
    function findRow(item, name) {
        if (item.objectName === name) return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findRow(item.children[i], name)
            if (found) return found
        }
        return null
    }
}
