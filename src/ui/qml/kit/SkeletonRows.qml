import QtQuick
import Kobble.Enums

// List rows still loading: a round place for an avatar and two bars, `count` of them, 14 apart.
Column {
    id: rows

    property int count: 3

    topPadding: 4
    bottomPadding: 4
    spacing: 14
    Accessible.role: Role.StaticText
    Accessible.name: panel.text("Loading")

    Repeater {
        model: Math.max(0, rows.count)
        Row {
            spacing: 12
            Rectangle { width: 34; height: 34; radius: 17; color: theme.colors.track; anchors.verticalCenter: parent.verticalCenter }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 7
                SkeletonBar { width: 150; height: 12; Accessible.ignored: true }
                SkeletonBar { width: 100; height: 10; Accessible.ignored: true }
            }
        }
    }
}
