import QtQuick
import Kobble.Enums
import "../panel"

// The households of a cluster, over the map until one is chosen or the list is closed by a click
// beside it or Escape. Names are the friends' own words, shown as plain text.
Item {
    id: list

    property var members: []
    readonly property bool opened: members.length > 0
    signal chosen(string key)

    function open(households) { members = households; card.forceActiveFocus() }
    function close() { members = [] }
    function t(english) { return typeof atlas !== "undefined" && atlas !== null ? atlas.text(english) : english }

    objectName: "atlasClusterList"
    visible: opened
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    z: 20

    MouseArea {
        anchors.fill: parent
        onClicked: list.close()
        onWheel: (wheel) => wheel.accepted = true
    }
    Rectangle {
        id: card
        anchors.centerIn: parent
        width: 250
        height: Math.min(44 * list.members.length + 60, 360, list.height)
        radius: 12
        color: theme.colors.surface
        border.width: 1
        border.color: theme.colors.line
        focus: list.opened
        Keys.onEscapePressed: list.close()
        Accessible.role: Role.List
        Accessible.name: list.t("Friends")

        Flickable {
            anchors.fill: parent
            clip: true
            contentHeight: column.height
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: column
                x: 14
                y: 14
                width: parent.width - 28
                spacing: 8
                bottomPadding: 14
                Text {
                    text: list.t("Friends")
                    textFormat: Text.PlainText
                    color: theme.colors.ink
                    font: theme.font(17, "semibold")
                }
                Repeater {
                    model: list.members
                    Item {
                        required property var modelData
                        objectName: "atlasClusterMember"
                        width: column.width
                        height: 36
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            x: 8
                            spacing: 6
                            Icon { anchors.verticalCenter: parent.verticalCenter; width: 14; height: 14; name: "house.fill"; color: theme.colors.ink }
                            Text {
                                objectName: "atlasClusterMemberName"
                                width: column.width - 36
                                text: modelData.title
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: theme.colors.ink
                                font: theme.font(14, "regular")
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Enums.PointingHandCursor
                            onClicked: { list.chosen(modelData.key); list.close() }
                        }
                        Accessible.role: Role.Button
                        Accessible.name: modelData.title
                        Accessible.onPressAction: { list.chosen(modelData.key); list.close() }
                    }
                }
            }
        }
    }
}
