import QtQuick
import Kobble.Enums
import ".."
import "../apps"
import "../kit"
import "../panel"

// The police window: the department's heading, the chaos meter, who is serving a sentence and
// which cases are heard, the cases waiting for the user, every present pet's standing and the
// latest closed cases. `deciding` is the waiting case whose ruling buttons show; it is the
// window's own and starts empty.
Rectangle {
    id: view

    property string deciding: ""
    readonly property var desk: { police.revision; return police.desk() }

    // A theme token's name or a "#RRGGBB" colour.
    function tone(value) { return value.charAt(0) === "#" ? value : theme.colors[value] }

    objectName: "policeView"
    color: theme.colors.background
    implicitWidth: 520
    implicitHeight: 740
    LayoutMirroring.enabled: theme.rightToLeft
    LayoutMirroring.childrenInherit: true

    Flickable {
        id: scroll
        anchors.fill: parent
        contentHeight: content.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Rectangle {
            objectName: "scrollIndicator"
            visible: scroll.contentHeight > scroll.height
            x: scroll.width - 6
            y: scroll.visibleArea.yPosition * scroll.height
            width: 3
            height: scroll.visibleArea.heightRatio * scroll.height
            radius: 1.5
            color: theme.colors.inkSecondary
            opacity: 0.5
        }

        Column {
            id: content
            x: 24
            y: 24
            width: scroll.width - 48
            spacing: 18

            // 1. The department.
            Row {
                objectName: "policeHeader"
                width: parent.width
                spacing: 14
                Accessible.role: Role.StaticText
                Accessible.name: title.text + ". " + blurb.text
                Rectangle {
                    width: 56
                    height: 56
                    radius: 14
                    color: view.desk.uniform
                    Accessible.ignored: true
                    Icon { anchors.centerIn: parent; width: 26; height: 26; name: "shield.lefthalf.filled"; color: "white" }
                }
                Column {
                    width: parent.width - 70
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    Text { id: title; width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: police.text("Kobble Police Department"); textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(22, "semibold"); Accessible.ignored: true }
                    Text { id: blurb; width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: police.text("Visiting animals in uniform. They come when the pets fall out, and they keep a small file on everyone."); textFormat: Text.PlainText; color: theme.colors.inkSecondary; font: theme.font(14, "regular"); Accessible.ignored: true }
                }
            }

            // 2. The chaos meter.
            ChaosMeter { objectName: "chaosMeter"; anchors.left: parent.left; meter: { police.revision; return police.chaos() } }

            // 3. On duty: sentences and hearings, only while there are any.
            CardBox {
                objectName: "onDuty"
                visible: view.desk.onDuty === true
                width: parent.width
                fill: theme.colors.surface
                padding: 14
                Repeater {
                    model: view.desk.sentences || []
                    Row {
                        required property var modelData
                        objectName: "sentence"
                        width: parent.width
                        spacing: 10
                        Accessible.role: Role.Grouping
                        Accessible.name: modelData.text
                        Avatar { visible: modelData.avatar; anchors.verticalCenter: parent.verticalCenter; pet: modelData.avatar ? modelData.pet : ""; revision: police.revision; size: 38 }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - letOut.width - (modelData.avatar ? 58 : 10)
                            horizontalAlignment: Text.AlignLeft
                            wrapMode: Text.Wrap
                            text: modelData.text
                            textFormat: Text.PlainText
                            color: theme.colors.ink
                            font: theme.font(14, "regular")
                        }
                        PillButton {
                            id: letOut
                            objectName: "letOut"
                            anchors.verticalCenter: parent.verticalCenter
                            reduceMotion: theme.reduceMotion
                            look: theme.pill("primary", true)
                            text: police.text("Let them out")
                            onClicked: police.letOut(modelData.pet)
                        }
                    }
                }
                Repeater {
                    model: view.desk.hearings || []
                    Text {
                        required property var modelData
                        objectName: "hearing"
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.Wrap
                        text: modelData
                        textFormat: Text.PlainText
                        color: theme.colors.ink
                        font: theme.font(14, "regular")
                    }
                }
            }

            // 4. Waiting for you, only while a case waits.
            Column {
                objectName: "waiting"
                visible: (view.desk.waiting || []).length > 0
                width: parent.width
                spacing: 10
                SectionTitle { width: parent.width; horizontalAlignment: Text.AlignLeft; text: police.text("Waiting for you") }
                Repeater {
                    model: view.desk.waiting || []
                    CardBox {
                        id: waitingCard
                        required property var modelData
                        readonly property bool decidingThis: view.deciding === modelData.id
                        objectName: "waiting:" + modelData.id
                        width: parent.width
                        fill: theme.colors.surface
                        padding: 14
                        Accessible.role: Role.Grouping
                        Accessible.name: modelData.line
                        Text { width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: waitingCard.modelData.line; textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(15, "regular") }
                        Flow {
                            width: parent.width
                            spacing: 8
                            // The answers, or the rulings of the case being decided.
                            PillButton { objectName: "sendOfficer"; visible: !waitingCard.decidingThis && waitingCard.modelData.officer; reduceMotion: theme.reduceMotion; look: theme.pill("primary", true); text: police.text("Send an officer"); onClicked: police.answer(waitingCard.modelData.id, "officer") }
                            PillButton { objectName: "decide"; visible: !waitingCard.decidingThis; reduceMotion: theme.reduceMotion; look: theme.pill(waitingCard.modelData.officer ? "outlined" : "primary", true); text: police.text("I'll decide"); onClicked: view.deciding = waitingCard.modelData.id }
                            PillButton { objectName: "sortItOut"; visible: !waitingCard.decidingThis; reduceMotion: theme.reduceMotion; look: theme.pill("outlined", true); text: police.text("Let them sort it out"); onClicked: police.answer(waitingCard.modelData.id, "sortItOut") }
                            PillButton { objectName: "dismissCase"; visible: !waitingCard.decidingThis; reduceMotion: theme.reduceMotion; look: theme.pill("quiet", true); text: police.text("Dismiss"); onClicked: police.answer(waitingCard.modelData.id, "dismiss") }
                            Repeater {
                                model: waitingCard.decidingThis
                                       ? [{id: "warning", label: police.text("A warning"), kind: "primary"},
                                          {id: "timeOut", label: police.text("Time-out"), kind: "outlined"},
                                          {id: "settle", label: police.text("Settle it"), kind: "outlined"},
                                          {id: "dismiss", label: police.text("Dismiss"), kind: "quiet"}]
                                       : []
                                PillButton {
                                    required property var modelData
                                    objectName: "rule:" + modelData.id
                                    reduceMotion: theme.reduceMotion
                                    look: theme.pill(modelData.kind, true)
                                    text: modelData.label
                                    onClicked: {
                                        police.rule(waitingCard.modelData.id, modelData.id)
                                        view.deciding = ""
                                    }
                                }
                            }
                        }
                    }
                }
            }

            // 5. On the police's books: every present pet.
            Column {
                objectName: "books"
                width: parent.width
                spacing: 10
                SectionTitle { width: parent.width; horizontalAlignment: Text.AlignLeft; text: police.text("On the police's books") }
                Repeater {
                    model: view.desk.books || []
                    CardBox {
                        id: book
                        required property var modelData
                        objectName: "book:" + modelData.name
                        width: parent.width
                        fill: theme.colors.surface
                        padding: 12
                        Accessible.role: Role.StaticText
                        Accessible.name: modelData.accessible
                        Row {
                            width: parent.width
                            spacing: 12
                            Avatar { pet: book.modelData.pet; revision: police.revision; size: 40 }
                            Column {
                                width: parent.width - 52
                                spacing: 4
                                Flow {
                                    width: parent.width
                                    spacing: 6
                                    Text { text: book.modelData.name; textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(15, "semibold"); Accessible.ignored: true }
                                    Chip { objectName: "standing"; text: book.modelData.standing; bg: view.tone(book.modelData.fill); fg: view.tone(book.modelData.ink); size: 12 }
                                    Chip { objectName: "alarms"; visible: book.modelData.alarms !== ""; text: book.modelData.alarms; bg: theme.colors.softFill; fg: theme.colors.inkSecondary; size: 12 }
                                }
                                Text { width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: book.modelData.sentence; textFormat: Text.PlainText; color: theme.colors.inkSecondary; font: theme.font(13, "regular"); Accessible.ignored: true }
                                Repeater {
                                    model: book.modelData.court
                                    Row {
                                        required property var modelData
                                        objectName: "court"
                                        width: parent.width
                                        spacing: 6
                                        Icon { width: 12; height: 12; anchors.verticalCenter: parent.verticalCenter; name: "building.columns"; color: theme.colors.inkSecondary }
                                        Text { width: parent.width - 18; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: modelData; textFormat: Text.PlainText; color: theme.colors.inkSecondary; font: theme.font(12, "regular") }
                                    }
                                }
                            }
                        }
                    }
                }
            }

            // 6. Recent cases.
            Column {
                objectName: "recent"
                width: parent.width
                spacing: 10
                SectionTitle { width: parent.width; horizontalAlignment: Text.AlignLeft; text: police.text("Recent cases") }
                Text {
                    objectName: "nothingOnFile"
                    visible: (view.desk.recent || []).length === 0
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    text: police.text("Nothing on file yet. When the pets fall out, the police may come.")
                    textFormat: Text.PlainText
                    color: theme.colors.inkSecondary
                    font: theme.font(14, "regular")
                }
                Repeater {
                    model: view.desk.recent || []
                    Column {
                        required property var modelData
                        objectName: "recentCase"
                        width: parent.width
                        spacing: 2
                        Accessible.role: Role.StaticText
                        Accessible.name: modelData.crew !== "" ? modelData.line + " " + modelData.crew : modelData.line
                        Text { width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: modelData.line; textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(14, "regular"); Accessible.ignored: true }
                        Text { visible: modelData.crew !== ""; width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: modelData.crew; textFormat: Text.PlainText; color: theme.colors.inkSecondary; font: theme.font(12, "regular"); Accessible.ignored: true }
                    }
                }
            }

            // 7. What fades.
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                text: police.text("Records fade by themselves over a few days, and the court's rulings after about three weeks. Nothing you can buy changes them.")
                textFormat: Text.PlainText
                color: theme.colors.inkSecondary
                font: theme.font(12, "regular")
            }
        }
    }
}
