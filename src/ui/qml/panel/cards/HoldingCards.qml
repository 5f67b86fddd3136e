import QtQuick

// A pet keeping the computer awake, with "Let it sleep"; then "Holding for you": every held item
// with its pet, what it is, since when, when it comes back and what can be done with it.
Column {
    id: holding

    readonly property var h: { cards.revision; return cards.holding() }

    visible: h.awake !== undefined || h.held !== undefined
    spacing: 16

    CardRow {
        objectName: "stayingAwake"
        visible: holding.h.awake !== undefined
        width: parent.width
        height: visible ? implicitHeight : 0
        symbol: "cup.and.saucer.fill"
        symbolColor: theme.colors.inkSecondary
        title: holding.h.awake || ""
        titleSize: 14
        titleWeight: "regular"
        CardButton { objectName: "letItSleep"; text: panel.text("Let it sleep"); onClicked: cards.letItSleep() }
    }

    Column {
        objectName: "holding"
        visible: holding.h.held !== undefined
        width: parent.width
        spacing: 8
        CardText { text: panel.text("Holding for you"); size: 15; weight: "semibold" }
        Repeater {
            model: holding.h.held || []
            Item {
                id: item
                required property var modelData
                width: parent.width
                height: Math.max(column.implicitHeight, 34)
                Image {
                    id: avatar
                    anchors.left: parent.left
                    visible: item.modelData.pet !== ""
                    width: 34
                    height: 34
                    source: visible ? "image://pets/" + item.modelData.pet + "/" + cards.revision : ""
                    sourceSize: Qt.size(Math.ceil(34 * Screen.devicePixelRatio), Math.ceil(34 * Screen.devicePixelRatio))
                    // Every revision is a new address: kept, the past ones would fill the image cache.
                    cache: false
                    Accessible.ignored: true
                }
                Column {
                    id: column
                    anchors.left: parent.left
                    anchors.leftMargin: avatar.visible ? 44 : 0
                    width: parent.width - anchors.leftMargin
                    spacing: 3
                    CardText { width: parent.width; text: item.modelData.title; size: 14; weight: "semibold"; maximumLineCount: 2; elide: Text.ElideRight }
                    CardText { width: parent.width; text: item.modelData.detail; size: 12; secondary: true; maximumLineCount: 1; elide: Text.ElideRight; wrapMode: Text.NoWrap }
                    CardText {
                        width: parent.width
                        visible: item.modelData.bringingBack !== ""
                        text: item.modelData.bringingBack
                        size: 12; secondary: true; maximumLineCount: 1; elide: Text.ElideRight; wrapMode: Text.NoWrap
                    }
                    Row {
                        spacing: 6
                        CardButton { kind: "primary"; text: panel.text("Take back"); onClicked: cards.held("takeBack", item.modelData.id) }
                        CardButton { text: panel.text("Open"); onClicked: cards.held("open", item.modelData.id) }
                        CardButton {
                            visible: item.modelData.isFile
                            text: panel.text("Show in Files")
                            onClicked: cards.held("reveal", item.modelData.id)
                        }
                        CardButton { kind: "quiet"; text: panel.text("held|Let it go"); onClicked: cards.held("letGo", item.modelData.id) }
                    }
                }
            }
        }
    }
}
