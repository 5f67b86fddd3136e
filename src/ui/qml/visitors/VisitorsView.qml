import QtQuick
import ".."
import "../apps"

// What comes to the household's door: today's stray with its bowls and the choices to feed it,
// shoo it or take it in, the household's event, running with its rehearsals, show-night
// reminder and finale vote, or the next one to come, and the daily check-in.
Rectangle {
    id: view

    readonly property var stray: { visitors.revision; return visitors.stray() }
    readonly property var event: { visitors.revision; return visitors.event() }
    readonly property var checkIn: { visitors.revision; return visitors.checkIn() }
    readonly property real columnWidth: (width - 56 - 48) / 3

    objectName: "visitorsView"
    implicitWidth: 1320
    implicitHeight: 680
    color: theme.colors.background
    LayoutMirroring.enabled: theme.rightToLeft
    LayoutMirroring.childrenInherit: true

    component Heading: Item {
        property string title
        property string chip
        property color chipFill
        property color chipInk
        width: parent.width
        height: Math.max(titleText.implicitHeight, chipBox.height)
        Text { id: titleText; anchors.left: parent.left; anchors.verticalCenter: parent.verticalCenter; text: parent.title; textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(22, "semibold") }
        Chip { id: chipBox; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; visible: parent.chip !== ""; text: parent.chip; fill: parent.chipFill; ink: parent.chipInk }
    }
    component Chip: Rectangle {
        property alias text: chipText.text
        property color fill
        property color ink
        width: chipText.implicitWidth + 20
        height: chipText.implicitHeight + 8
        radius: height / 2
        color: fill
        Text { id: chipText; anchors.centerIn: parent; textFormat: Text.PlainText; color: parent.ink; font: theme.font(13, "semibold") }
    }
    component WhiteCard: Rectangle {
        default property alias content: inner.data
        implicitHeight: inner.implicitHeight + 32
        radius: 16
        color: "white"
        border.width: 2
        border.color: theme.colors.bubbleInk
        Column { id: inner; x: 16; y: 16; width: parent.width - 32; spacing: 10 }
    }

    Row {
        x: 28
        y: 28
        spacing: 24

        // 1. Today's visitor.
        Column {
            objectName: "strayColumn"
            width: view.columnWidth
            spacing: 14
            Heading { title: visitors.text("Today's visitor"); chip: visitors.text("Leaves at midnight"); chipFill: "#FFE9D9"; chipInk: "#8A300A" }
            Rectangle {
                objectName: "noStray"
                visible: !view.stray.atDoor
                width: parent.width
                height: noStrayText.implicitHeight + 32
                radius: 16
                color: theme.colors.surface
                border.width: 1
                border.color: theme.colors.line
                Text { id: noStrayText; x: 16; y: 16; width: parent.width - 32; wrapMode: Text.Wrap; horizontalAlignment: Text.AlignLeft; text: visitors.text("No stray today. Strays visit two days a week. Keep an eye on the panel."); textFormat: Text.PlainText; color: theme.colors.inkSecondary; font: theme.font(15, "regular") }
            }
            Item {
                objectName: "atTheDoor"
                visible: view.stray.atDoor === true
                width: parent.width
                height: 560
                clip: true
                Image {
                    anchors.fill: parent
                    source: view.stray.atDoor ? "image://visitors/door/" + view.stray.id + "/" + Math.round(width) + "x" + Math.round(height) : ""
                    sourceSize: Qt.size(Math.ceil(width * Screen.devicePixelRatio), Math.ceil(height * Screen.devicePixelRatio))
                    Accessible.ignored: true
                }
                SpeechBubble { objectName: "strayLine"; visible: text !== ""; text: view.stray.line || ""; anchors.right: parent.right; anchors.rightMargin: 28; y: parent.height - 150 - 128 - height }
                WhiteCard {
                    objectName: "strayCard"
                    x: 18
                    y: 18
                    width: parent.width - 36
                    Row {
                        width: parent.width
                        spacing: 12
                        Image { width: 52; height: 52; source: view.stray.atDoor ? "image://visitors/stray/" + view.stray.id : ""; sourceSize: Qt.size(Math.ceil(52 * Screen.devicePixelRatio), Math.ceil(52 * Screen.devicePixelRatio)); Accessible.ignored: true }
                        Column {
                            width: parent.width - 64 - left.width - 12
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 1
                            Text { objectName: "strayName"; width: parent.width; elide: Text.ElideRight; horizontalAlignment: Text.AlignLeft; text: view.stray.name || ""; textFormat: Text.PlainText; color: theme.colors.bubbleInk; font: theme.font(19, "semibold") }
                            Text { objectName: "strayStatus"; width: parent.width; wrapMode: Text.Wrap; horizontalAlignment: Text.AlignLeft; text: view.stray.status || ""; textFormat: Text.PlainText; color: theme.colors.cardSecondaryText; font: theme.font(14, "regular") }
                        }
                        Chip { id: left; objectName: "timeLeft"; anchors.verticalCenter: parent.verticalCenter; text: view.stray.timeLeft || ""; fill: "#F1EEF4"; ink: "#4A4552" }
                    }
                    Text { objectName: "strayHint"; width: parent.width; wrapMode: Text.Wrap; horizontalAlignment: Text.AlignLeft; text: view.stray.hint || ""; textFormat: Text.PlainText; color: theme.colors.bubbleInk; font: theme.font(15, "regular") }
                    Item {
                        width: parent.width
                        height: Math.max(bowls.height, buttons.height)
                        Row {
                            id: bowls
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 8
                            Repeater {
                                model: 3
                                Image { required property int index; objectName: "bowl" + index + (index < view.stray.feeds ? ":filled" : ""); width: 36; height: 18; source: "image://visitors/bowl/" + (index < view.stray.feeds ? 1 : 0); sourceSize: Qt.size(Math.ceil(36 * Screen.devicePixelRatio), Math.ceil(18 * Screen.devicePixelRatio)); Accessible.ignored: true }
                            }
                        }
                        Row {
                            id: buttons
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 8
                            PillButton { objectName: view.stray.asked ? "notNow" : "shoo"; look: theme.pill("outlined", false); reduceMotion: theme.reduceMotion; text: visitors.text(view.stray.asked ? "Not now" : "Shoo"); onClicked: visitors.shoo() }
                            PillButton {
                                objectName: view.stray.asked ? "moveIn" : "feed"
                                look: theme.pill("primary", false)
                                reduceMotion: theme.reduceMotion
                                enabled: view.stray.asked || view.stray.canFeed === true
                                text: view.stray.asked ? visitors.text("Yes, move in") : (view.stray.feedLabel || "")
                                onClicked: view.stray.asked ? visitors.acceptStray() : visitors.feed()
                            }
                        }
                    }
                }
            }
        }

        // 2. The event.
        Column {
            objectName: "eventColumn"
            width: view.columnWidth
            spacing: 14
            Heading { title: view.event.title; chip: view.event.range; chipFill: "#FFE3EE"; chipInk: "#8A1D4A" }
            Item {
                objectName: view.event.running ? "runningEvent" : "nextEvent"
                visible: view.event.event === true
                width: parent.width
                height: 560
                clip: true
                Image {
                    anchors.fill: parent
                    source: view.event.event ? "image://visitors/stage/" + (view.event.running ? 0 : 1) + "/" + Math.round(width) + "x" + Math.round(height) + "/" + view.event.performers.join(",") + "/" + visitors.revision : ""
                    sourceSize: Qt.size(Math.ceil(width * Screen.devicePixelRatio), Math.ceil(height * Screen.devicePixelRatio))
                    cache: false
                    Accessible.ignored: true
                }
                SpeechBubble { objectName: "rehearsalLine"; visible: text !== ""; text: view.event.line || ""; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height * 0.8 - 200 }
                Column {
                    x: 18
                    y: 18
                    width: parent.width - 36
                    spacing: 12
                    WhiteCard {
                        width: parent.width
                        Text { objectName: "eventHeading"; width: parent.width; wrapMode: Text.Wrap; horizontalAlignment: Text.AlignLeft; text: view.event.heading || ""; textFormat: Text.PlainText; color: theme.colors.bubbleInk; font: theme.font(19, "semibold") }
                        Text { objectName: "eventBody"; width: parent.width; wrapMode: Text.Wrap; horizontalAlignment: Text.AlignLeft; text: view.event.body || ""; textFormat: Text.PlainText; color: theme.colors.cardSecondaryText; font: theme.font(14, "regular") }
                        Item {
                            width: parent.width
                            height: Math.max(showChip.height, remind.implicitHeight)
                            Chip { id: showChip; objectName: "showChip"; anchors.left: parent.left; anchors.verticalCenter: parent.verticalCenter; text: view.event.showChip || ""; fill: "#F1EEF4"; ink: "#4A4552" }
                            PillButton {
                                id: remind
                                objectName: "remindShowNight"
                                visible: view.event.running === true
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                look: theme.pill(view.event.reminded ? "primary" : "outlined", false)
                                reduceMotion: theme.reduceMotion
                                text: view.event.remindLabel || ""
                                onClicked: visitors.remindShowNight(!view.event.reminded)
                            }
                        }
                    }
                    Loader {
                        width: parent.width
                        active: view.event.finale !== undefined
                        sourceComponent: FinaleCard { card: view.event.finale }
                    }
                }
            }
        }

        // 3. The daily check-in.
        Column {
            objectName: "checkInColumn"
            width: view.columnWidth
            spacing: 14
            Heading { title: visitors.text("Daily check-in"); chip: visitors.text("Come back each day"); chipFill: "#DDF4F1"; chipInk: "#0B5A54" }
            Loader {
                width: parent.width
                active: view.checkIn.days !== undefined
                sourceComponent: CheckInCalendar { card: view.checkIn }
            }
        }
    }
}
