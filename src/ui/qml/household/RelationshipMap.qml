import QtQuick
import Kobble.Enums
import "../kit"
import "../apps"
import "../panel"

// The user in the middle, the present pets on an oval round them, a line for every bond that
// shows, chips on the notable ones, and the legend in the lower corner. A pet opens its profile.
Rectangle {
    id: map

    // Laid out in the map's own points: it reads left to right whatever the page does.
    readonly property var layout: { household.revision; return household.map(width, height) }

    objectName: "relationshipMap"
    color: theme.colors.backgroundSoft
    clip: true
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    function stroke(c, line) {
        c.beginPath()
        c.strokeStyle = line.colour
        c.lineWidth = line.width
        c.lineCap = line.round ? "round" : "butt"
        c.lineJoin = "miter"
        c.miterLimit = 10
        c.setLineDash(line.dash.map(d => d / line.width)) // in line widths
        const p = line.points
        c.moveTo(p[0], p[1])
        for (let i = 2; i < p.length; i += 2) c.lineTo(p[i], p[i + 1])
        c.stroke()
    }

    Canvas {
        id: lines
        anchors.fill: parent
        onPaint: {
            const c = getContext("2d")
            c.reset()
            for (const line of map.layout.lines || []) map.stroke(c, line)
        }
        Connections { target: map; function onLayoutChanged() { lines.requestPaint() } }
    }

    Column { // the user
        x: (map.layout.centre ? map.layout.centre.x : 0) - width / 2
        y: (map.layout.centre ? map.layout.centre.y : 0) - 52
        spacing: 4
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 104
            height: 104
            radius: 52
            color: "transparent"
            border.width: 4
            border.color: "#E8E5EC"
            Rectangle {
                anchors.centerIn: parent
                width: 92
                height: 92
                radius: 46
                color: "#241F2B"
                Text { anchors.centerIn: parent; text: map.layout.initial || ""; textFormat: Text.PlainText; color: "white"; font: theme.font(34, "semibold") }
            }
        }
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: panel.text("You"); textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(17, "semibold") }
    }

    Repeater {
        model: map.layout.nodes || []
        Item {
            required property var modelData
            objectName: "node-" + modelData.name
            x: modelData.x - width / 2
            y: modelData.y - 44
            width: node.implicitWidth
            height: node.implicitHeight
            Accessible.role: Role.Button
            Accessible.name: modelData.accessible
            Accessible.onPressAction: household.openProfile(modelData.id)
            Column {
                id: node
                spacing: 2
                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 88
                    height: 88
                    Avatar { anchors.fill: parent; pet: modelData.id; revision: household.revision; size: 88 }
                    Rectangle { anchors.fill: parent; radius: 44; color: "transparent"; border.width: 3; border.color: modelData.ring }
                }
                Text { anchors.horizontalCenter: parent.horizontalCenter; text: modelData.name; textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(16, "semibold") }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 3
                    Icon { anchors.verticalCenter: parent.verticalCenter; width: 10; height: 10; name: "heart.fill"; color: "#FF4D6D" }
                    Text { text: modelData.trust; textFormat: Text.PlainText; color: theme.colors.inkSecondary; font: theme.font(14, "regular") }
                }
            }
            MouseArea { anchors.fill: parent; cursorShape: Enums.PointingHandCursor; onClicked: household.openProfile(modelData.id) }
        }
    }

    Repeater {
        model: map.layout.chips || []
        RelationshipChip {
            required property var modelData
            x: modelData.x - width / 2
            y: modelData.y - height / 2
            label: modelData.label
            words: modelData.text
        }
    }

    Row { // the legend
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 20
        spacing: 18
        Repeater {
            model: [{word: "besties", width: 5, dash: [], round: true}, {word: "friends", width: 2.5, dash: [], round: false},
                    {word: "crush", width: 3, dash: [1, 7], round: true}, {word: "tension", width: 3, dash: [7, 5], round: false},
                    {word: "beef", width: 2.4, dash: [], round: false, zigzag: true}]
            Row {
                required property var modelData
                spacing: 6
                Canvas {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 34
                    height: 10
                    onPaint: {
                        const c = getContext("2d")
                        c.reset()
                        const p = modelData.zigzag ? [0, 4, 8.5, 0, 17, 8, 25.5, 0, 34, 4] : [2, 5, 32, 5]
                        map.stroke(c, {colour: household.lineColour(modelData.word), width: modelData.width, round: modelData.round, dash: modelData.dash, points: p})
                    }
                }
                Text { text: modelData.word; textFormat: Text.PlainText; color: theme.colors.inkSecondary; font: theme.font(13, "regular") }
            }
        }
        Row {
            spacing: 4
            Icon { anchors.verticalCenter: parent.verticalCenter; width: 10; height: 10; name: "heart.fill"; color: "#FF4D6D" }
            Text { text: panel.text("trust in you, out of 10"); textFormat: Text.PlainText; color: theme.colors.inkSecondary; font: theme.font(13, "regular") }
        }
    }
}
