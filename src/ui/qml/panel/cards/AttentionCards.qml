import QtQuick
import "../../kit"

// The cards that ask for an answer now, in their order: a visitor, permissions, a moment to
// save, builds, a pet in the box, time-outs, a farewell and a postcard, a stray, reported loans.
// Each is made only while it has something to show.
Column {
    id: cardsColumn

    readonly property var a: { cards.revision; return cards.attention() }

    // Shown while any card is: an empty column would still take the page's spacing.
    visible: Object.keys(a).length > 0
    spacing: 16

    CardBox {
        objectName: "oppCard"
        visible: cardsColumn.a.opp !== undefined
        width: parent.width
        height: visible ? implicitHeight : 0
        fill: theme.colors.selectedFill
        stroke: theme.colors.warmLine
        CardText { width: parent.width; text: cardsColumn.a.opp || ""; size: 15; weight: "semibold" }
        Row {
            spacing: 8
            CardButton { objectName: "shoo"; kind: "primary"; text: panel.text("Shoo"); onClicked: cards.respondToOpp(0) }
            CardButton { text: panel.text("Spray"); onClicked: cards.respondToOpp(1) }
            CardButton { text: panel.text("Call everyone"); onClicked: cards.respondToOpp(2) }
        }
    }

    HomeCard {
        objectName: "permissionsCard"
        readonly property var need: cardsColumn.a.permissions
        visible: need !== undefined
        width: parent.width
        height: visible ? implicitHeight : 0
        fill: theme.colors.selectedFill
        stroke: theme.colors.warmLine
        strokeWidth: 1.5
        Item {
            width: parent.width
            height: Math.max(permissionsText.height, finish.height, 22)
            Rectangle {
                id: badge
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: 22; height: 22; radius: 11
                color: theme.colors.primary
                Accessible.ignored: true
                Text {
                    anchors.centerIn: parent
                    text: cardsColumn.a.permissions ? String(cardsColumn.a.permissions.count) : ""
                    textFormat: Text.PlainText
                    color: theme.colors.onPrimary
                    font: theme.font(13, "bold")
                }
            }
            Column {
                id: permissionsText
                anchors.left: parent.left
                anchors.leftMargin: 32
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 32 - finish.width - 10
                spacing: 1
                CardText { width: parent.width; text: cardsColumn.a.permissions ? cardsColumn.a.permissions.title : ""; weight: "semibold" }
                CardText {
                    width: parent.width
                    text: cardsColumn.a.permissions ? cardsColumn.a.permissions.needs : ""
                    size: 12; secondary: true; maximumLineCount: 1; elide: Text.ElideRight
                }
            }
            CardButton {
                id: finish
                objectName: "finishPermissions"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                kind: "primary"
                text: panel.text("Finish")
                onClicked: cards.finishPermissions()
            }
        }
    }

    HomeCard {
        objectName: "momentCard"
        visible: cardsColumn.a.moment !== undefined
        width: parent.width
        height: visible ? implicitHeight : 0
        fill: theme.colors.selectedFill
        CardRow {
            width: parent.width
            symbol: "film.stack"
            title: panel.text("Save this moment")
            detail: cardsColumn.a.moment || ""
            CardButton { kind: "primary"; text: panel.text("Save…"); onClicked: cards.saveMoment() }
            CardClose { label: panel.text("Dismiss"); onClicked: cards.dismissMoment() }
        }
    }

    HomeCard {
        objectName: "buildsCard"
        visible: cardsColumn.a.builds !== undefined
        width: parent.width
        height: visible ? implicitHeight : 0
        CardRow {
            width: parent.width
            symbol: "hammer.fill"
            title: cardsColumn.a.builds || ""
            titleWeight: "regular"
            CardButton { text: panel.text("Pack them away"); onClicked: cards.packAway() }
        }
    }

    HomeCard {
        objectName: "boxCard"
        visible: cardsColumn.a.box !== undefined
        width: parent.width
        height: visible ? implicitHeight : 0
        fill: theme.colors.boxFill
        CardRow {
            width: parent.width
            title: cardsColumn.a.box ? cardsColumn.a.box.title : ""
            titleSize: 14
            detail: panel.text("Win them back, or they come home within 7 days.")
            CardButton { text: panel.text("Letter"); onClicked: cards.letter(cardsColumn.a.box.pet) }
        }
    }

    HomeCard {
        objectName: "timeOuts"
        visible: cardsColumn.a.timeOuts !== undefined
        width: parent.width
        height: visible ? implicitHeight : 0
        Column {
            width: parent.width
            spacing: 8
            Repeater {
                model: cardsColumn.a.timeOuts || []
                CardRow {
                    required property var modelData
                    width: parent.width
                    symbol: "shield.lefthalf.filled"
                    symbolColor: "#2F4A87"
                    title: modelData.line
                    titleWeight: "regular"
                    CardButton { kind: "primary"; text: panel.text("Let them out"); onClicked: cards.letOut(modelData.pet) }
                }
            }
        }
    }

    HomeCard {
        objectName: "farewellCard"
        visible: cardsColumn.a.farewell !== undefined
        width: parent.width
        height: visible ? implicitHeight : 0
        CardRow {
            width: parent.width
            symbol: "airplane.departure"
            symbolColor: theme.colors.inkSecondary
            title: cardsColumn.a.farewell ? cardsColumn.a.farewell.text : ""
            titleWeight: "regular"
            CardButton {
                visible: cardsColumn.a.farewell !== undefined && cardsColumn.a.farewell.canSayGoodbye
                text: panel.text("Say the goodbye")
                onClicked: cards.sayGoodbye(cardsColumn.a.farewell.pet)
            }
            CardButton { kind: "primary"; text: panel.text("Let them stay"); onClicked: cards.letStay(cardsColumn.a.farewell.pet) }
        }
    }

    HomeCard {
        objectName: "postcardCard"
        visible: cardsColumn.a.postcard !== undefined
        width: parent.width
        height: visible ? implicitHeight : 0
        CardRow {
            width: parent.width
            symbol: "envelope"
            symbolColor: theme.colors.inkSecondary
            title: cardsColumn.a.postcard || ""
            titleWeight: "regular"
            CardButton { kind: "primary"; text: panel.text("Read it"); onClicked: cards.readPostcard() }
        }
    }

    HomeCard {
        objectName: "strayCard"
        visible: cardsColumn.a.stray !== undefined
        width: parent.width
        height: visible ? implicitHeight : 0
        fill: theme.colors.infoFill
        CardRow {
            width: parent.width
            title: cardsColumn.a.stray ? cardsColumn.a.stray.title : ""
            titleSize: 14
            CardButton { objectName: "sayYes"; kind: "primary"; text: panel.text("Say yes"); onClicked: cards.acceptStray() }
            CardButton { kind: "quiet"; text: panel.text("Not now"); onClicked: cards.sendStrayAway() }
        }
    }

    HomeCard {
        objectName: "borrowedReports"
        visible: cardsColumn.a.loans !== undefined
        width: parent.width
        height: visible ? implicitHeight : 0
        fill: theme.colors.selectedFill
        Column {
            width: parent.width
            spacing: 10
            Repeater {
                model: cardsColumn.a.loans || []
                Column {
                    required property var modelData
                    width: parent.width
                    spacing: 6
                    CardText { width: parent.width; text: modelData.sentence }
                    Row {
                        spacing: 6
                        CardButton { kind: "primary"; text: panel.text("Ask for it back"); onClicked: cards.answerLoan(modelData.id, "askBack") }
                        CardButton { text: panel.text("Give more time"); onClicked: cards.answerLoan(modelData.id, "extend") }
                        CardButton { kind: "quiet"; text: panel.text("Let them keep it"); onClicked: cards.answerLoan(modelData.id, "letGo") }
                    }
                }
            }
        }
    }
}
