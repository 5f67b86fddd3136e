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

    Loader {
        active: cardsColumn.a.opp !== undefined
        visible: active
        width: parent.width
        sourceComponent: CardBox {
            objectName: "oppCard"
            height: implicitHeight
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
    }

    Loader {
        active: cardsColumn.a.permissions !== undefined
        visible: active
        width: parent.width
        sourceComponent: HomeCard {
            objectName: "permissionsCard"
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
    }

    Loader {
        active: cardsColumn.a.moment !== undefined
        visible: active
        width: parent.width
        sourceComponent: HomeCard {
            objectName: "momentCard"
            fill: theme.colors.selectedFill
            CardRow {
                width: parent.width
                symbol: "film.stack"
                title: panel.text("Save this moment")
                detail: cardsColumn.a.moment || ""
                CardButton { kind: "primary"; text: panel.text("Save…"); onClicked: cards.saveMoment() }
                CardClose { label: panel.text("card|Dismiss"); onClicked: cards.dismissMoment() }
            }
        }
    }

    Loader {
        active: cardsColumn.a.builds !== undefined
        visible: active
        width: parent.width
        sourceComponent: HomeCard {
            objectName: "buildsCard"
            CardRow {
                width: parent.width
                symbol: "hammer.fill"
                title: cardsColumn.a.builds || ""
                titleWeight: "regular"
                CardButton { text: panel.text("Pack them away"); onClicked: cards.packAway() }
            }
        }
    }

    Loader {
        active: cardsColumn.a.box !== undefined
        visible: active
        width: parent.width
        sourceComponent: HomeCard {
            objectName: "boxCard"
            fill: theme.colors.boxFill
            CardRow {
                width: parent.width
                title: cardsColumn.a.box ? cardsColumn.a.box.title : ""
                titleSize: 14
                detail: panel.text("Win them back, or they come home within 7 days.")
                CardButton { text: panel.text("Letter"); onClicked: cards.letter(cardsColumn.a.box.pet) }
            }
        }
    }

    Loader {
        active: cardsColumn.a.timeOuts !== undefined
        visible: active
        width: parent.width
        sourceComponent: HomeCard {
            objectName: "timeOuts"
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
    }

    Loader {
        active: cardsColumn.a.farewell !== undefined
        visible: active
        width: parent.width
        sourceComponent: HomeCard {
            objectName: "farewellCard"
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
    }

    Loader {
        active: cardsColumn.a.postcard !== undefined
        visible: active
        width: parent.width
        sourceComponent: HomeCard {
            objectName: "postcardCard"
            CardRow {
                width: parent.width
                symbol: "envelope"
                symbolColor: theme.colors.inkSecondary
                title: cardsColumn.a.postcard || ""
                titleWeight: "regular"
                CardButton { kind: "primary"; text: panel.text("Read it"); onClicked: cards.readPostcard() }
            }
        }
    }

    Loader {
        active: cardsColumn.a.stray !== undefined
        visible: active
        width: parent.width
        sourceComponent: HomeCard {
            objectName: "strayCard"
            fill: theme.colors.infoFill
            CardRow {
                width: parent.width
                title: cardsColumn.a.stray ? cardsColumn.a.stray.title : ""
                titleSize: 14
                CardButton { objectName: "sayYes"; kind: "primary"; text: panel.text("Say yes"); onClicked: cards.acceptStray() }
                CardButton { kind: "quiet"; text: panel.text("Not now"); onClicked: cards.sendStrayAway() }
            }
        }
    }

    Loader {
        active: cardsColumn.a.loans !== undefined
        visible: active
        width: parent.width
        sourceComponent: HomeCard {
            objectName: "borrowedReports"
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
}
