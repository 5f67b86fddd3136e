import QtQuick
import Kobble.Enums
import "../apps"
import "../kit"
import "../panel"

// An open app: its header (with Back while a chat thread is open), a divider and its list.
Item {
    id: appScreen

    // PhonesModel.appScreen()
    property var screen

    Row {
        id: header
        x: 18
        y: 8
        width: parent.width - 36
        height: 32
        spacing: 8
        Item {
            objectName: "threadBack"
            visible: appScreen.screen.back === true
            width: visible ? 18 : 0
            height: parent.height
            Accessible.role: Role.Button
            Accessible.name: phones.text("Back")
            Icon { anchors.centerIn: parent; width: 15; height: 15; name: LayoutMirroring.enabled ? "chevron.right" : "chevron.left"; color: theme.colors.ink }
            MouseArea { anchors.fill: parent; onClicked: phones.closeThread() }
        }
        Text {
            objectName: "appTitle"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 30 - (appScreen.screen.back === true ? 26 : 0)
            horizontalAlignment: Text.AlignLeft
            text: appScreen.screen.title
            textFormat: Text.PlainText
            color: theme.colors.ink
            font: theme.font(22, "semibold")
        }
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            name: appScreen.screen.symbol
            color: appScreen.screen.bottom
        }
    }
    Rectangle { id: divider; y: header.y + header.height + 8; width: parent.width; height: 1; color: theme.colors.dashLine }

    Flickable {
        id: scroll
        objectName: "appScroll"
        anchors.top: divider.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: list.implicitHeight + 28
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: list
            x: 14
            y: 14
            width: scroll.width - 28
            spacing: 10

            Text {
                objectName: "emptyNote"
                // The Tax Office's note stands under the crumbs paid.
                visible: appScreen.screen.note !== "" && appScreen.screen.app !== "crumbs"
                width: parent.width
                topPadding: 10
                bottomPadding: 10
                text: appScreen.screen.note
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: theme.colors.inkSecondary
                font: theme.font(13, "regular")
            }
            Loader {
                width: parent.width
                sourceComponent: ({squawk: feed, chatter: appScreen.screen.open ? thread : threads, calls: calls,
                                   pics: pics, pals: pals, crumbs: crumbs})[appScreen.screen.app]
            }
        }
    }

    Component {
        id: feed
        Column {
            spacing: 10
            Repeater {
                model: appScreen.screen.posts
                PostRow { required property var modelData; objectName: "post:" + modelData.id; width: parent.width; post: modelData }
            }
        }
    }
    Component {
        id: threads
        Column {
            spacing: 10
            Repeater {
                model: appScreen.screen.threads
                Item {
                    id: threadRow
                    required property var modelData
                    objectName: "thread:" + modelData.id
                    width: parent.width
                    height: Math.max(38, texts.implicitHeight)
                    Accessible.role: Role.Button
                    Accessible.name: modelData.title
                    Avatar { objectName: "threadAvatar"; anchors.left: parent.left; visible: !threadRow.modelData.group && threadRow.modelData.avatar !== ""; pet: threadRow.modelData.avatar; revision: phones.revision; size: 38 }
                    Rectangle {
                        anchors.left: parent.left
                        visible: threadRow.modelData.group
                        width: 38
                        height: 38
                        radius: 19
                        color: "#2E9E5B"
                        Icon { anchors.centerIn: parent; width: 20; height: 20; name: "person.3.fill"; color: "white" }
                    }
                    Column {
                        id: texts
                        anchors.left: parent.left
                        anchors.leftMargin: 48
                        width: parent.width - 48 - 20
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        Text { width: parent.width; horizontalAlignment: Text.AlignLeft; text: threadRow.modelData.title; textFormat: Text.PlainText; elide: Text.ElideRight; color: theme.colors.ink; font: theme.font(14, "semibold") }
                        Text { width: parent.width; horizontalAlignment: Text.AlignLeft; text: threadRow.modelData.last; textFormat: Text.PlainText; wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight; color: theme.colors.inkSecondary; font: theme.font(12, "regular") }
                    }
                    Icon { objectName: "threadChevron"; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; width: 11; height: 11; name: LayoutMirroring.enabled ? "chevron.left" : "chevron.right"; color: theme.colors.inkSecondary }
                    MouseArea { anchors.fill: parent; onClicked: phones.openThread(threadRow.modelData.id) }
                }
            }
        }
    }
    Component {
        id: thread
        Column {
            spacing: 10
            Repeater {
                model: appScreen.screen.lines
                Rectangle {
                    required property var modelData
                    objectName: "line:" + modelData.id
                    width: parent.width
                    height: line.implicitHeight + 16
                    radius: 14
                    color: theme.colors.softFill
                    Text { id: line; anchors.left: parent.left; anchors.leftMargin: 12; y: 8; width: parent.width - 24; horizontalAlignment: Text.AlignLeft; text: parent.modelData.text; textFormat: Text.PlainText; wrapMode: Text.Wrap; color: theme.colors.ink; font: theme.font(13, "regular") }
                }
            }
            TypingBubble { visible: appScreen.screen.typing === true; width: parent.width }
        }
    }
    Component {
        id: calls
        Column {
            spacing: 10
            Repeater {
                model: appScreen.screen.calls
                Item {
                    id: call
                    required property var modelData
                    objectName: "call:" + modelData.id
                    width: parent.width
                    height: callTexts.implicitHeight
                    Accessible.role: Role.StaticText
                    Accessible.name: modelData.name + ", " + modelData.word + ", " + modelData.when
                    Icon {
                        width: 18; height: 18
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        name: call.modelData.symbol
                        color: call.modelData.answered ? "#14A39A" : theme.colors.danger
                    }
                    Column {
                        id: callTexts
                        anchors.left: parent.left
                        anchors.leftMargin: 32
                        anchors.right: callWhen.left
                        anchors.rightMargin: 8
                        spacing: 1
                        Text { width: parent.width; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; text: call.modelData.name; textFormat: Text.PlainText; color: call.modelData.missedIncoming ? theme.colors.danger : theme.colors.ink; font: theme.font(14, "semibold") }
                        Text { width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: call.modelData.word; textFormat: Text.PlainText; color: theme.colors.inkSecondary; font: theme.font(12, "regular") }
                    }
                    Text { id: callWhen; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; text: call.modelData.when; textFormat: Text.PlainText; color: theme.colors.inkSecondary; font: theme.font(11, "regular") }
                }
            }
        }
    }
    Component {
        id: pics
        Grid {
            columns: 2
            columnSpacing: 8
            rowSpacing: 8
            Repeater {
                model: appScreen.screen.selfies
                Column {
                    id: selfie
                    required property var modelData
                    objectName: "selfie:" + modelData.id
                    width: (appScreen.width - 28 - 8) / 2
                    spacing: 2
                    Accessible.role: Role.StaticText
                    Accessible.name: phones.text("Selfie")
                    PhonePicture { anchors.horizontalCenter: parent.horizontalCenter; path: "selfie/" + selfie.modelData.id; size: 96 }
                    Row {
                        visible: selfie.modelData.likes > 0
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 3
                        Icon { width: 11; height: 11; anchors.verticalCenter: parent.verticalCenter; name: "heart.fill"; color: theme.colors.danger }
                        Text { text: selfie.modelData.likes; textFormat: Text.PlainText; color: theme.colors.danger; font: theme.font(11, "regular") }
                    }
                }
            }
        }
    }
    Component {
        id: pals
        Column {
            spacing: 10
            Repeater {
                model: appScreen.screen.pals
                Row {
                    id: pal
                    required property var modelData
                    objectName: "pal:" + modelData.pet
                    width: parent.width
                    spacing: 10
                    Accessible.role: Role.StaticText
                    Accessible.name: modelData.name
                    Avatar { pet: pal.modelData.pet; revision: phones.revision; size: 38 }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        Text { anchors.left: parent.left; text: pal.modelData.name; textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(14, "semibold") }
                        Row {
                            anchors.left: parent.left
                            spacing: 5
                            readonly property var colours: theme.relationship(pal.modelData.label)
                            Chip { objectName: "relationshipChip"; visible: pal.modelData.chip !== ""; text: pal.modelData.chip; bg: parent.colours.bg; fg: parent.colours.fg; size: 11 }
                            Icon { visible: pal.modelData.crush; anchors.verticalCenter: parent.verticalCenter; width: 11; height: 11; name: "heart.fill"; color: "#FF6B9A"; Accessible.name: phones.text("Crush") }
                            Chip { visible: pal.modelData.blocked; text: phones.text("Blocked"); fg: theme.colors.inkSecondary; size: 11 }
                            Chip { visible: pal.modelData.crew !== ""; text: pal.modelData.crew; fg: theme.colors.inkSecondary; size: 11 }
                        }
                    }
                }
            }
        }
    }
    Component {
        id: crumbs
        Column {
            spacing: 10
            Column {
                width: parent.width
                spacing: 2
                Text { objectName: "crumbsPaid"; width: parent.width; horizontalAlignment: Text.AlignLeft; text: appScreen.screen.paid; textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(40, "semibold") }
                Text { width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: phones.text("Crumbs paid in tax (pretend ones)"); textFormat: Text.PlainText; color: theme.colors.inkSecondary; font: theme.font(12, "regular") }
            }
            Text {
                objectName: "emptyNote"
                visible: appScreen.screen.note !== ""
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                topPadding: 10
                bottomPadding: 10
                text: appScreen.screen.note
                textFormat: Text.PlainText
                color: theme.colors.inkSecondary
                font: theme.font(13, "regular")
            }
            Repeater {
                model: appScreen.screen.records
                Row {
                    id: record
                    required property var modelData
                    objectName: "tax:" + modelData.id
                    width: parent.width
                    spacing: 8
                    Accessible.role: Role.StaticText
                    Accessible.name: modelData.line
                    Icon { width: 16; height: 16; name: record.modelData.declared ? "checkmark.seal.fill" : "doc.text.magnifyingglass"; color: theme.colors.inkSecondary }
                    Text { width: parent.width - 24; horizontalAlignment: Text.AlignLeft; text: record.modelData.line; textFormat: Text.PlainText; wrapMode: Text.Wrap; color: theme.colors.ink; font: theme.font(13, "regular") }
                }
            }
        }
    }
}
