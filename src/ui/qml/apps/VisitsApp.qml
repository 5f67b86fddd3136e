import QtQuick
import Kobble.Enums
import ".."
import "../kit"
import "../panel"
import "../social"
import "../visits"

// The Visits app: the pets away, the guests staying here, sending a pet to a friend and what pets
// feel across households; without Online mode or Friends, the way there. Each showing reads the
// friends again.
Column {
    id: app

    readonly property var page: { visitsScreen.revision; return visitsScreen.page() }
    readonly property var send: page.send || {}

    objectName: "visitsApp"
    width: parent ? parent.width : 380
    spacing: 16

    Component.onCompleted: visitsScreen.shown()

    FriendsNeedsSetup {
        objectName: "visitsSetup"
        visible: app.page.state !== "ready"
        width: parent.width
        what: app.page.setup || ""
    }
    Loader {
        width: parent.width
        active: app.page.state === "ready" && typeof zida !== "undefined"
        visible: active
        sourceComponent: AwayNow {}
    }
    Repeater {
        model: app.page.state === "ready" ? app.page.guests : []
        GuestCard {
            required property var modelData
            guest: modelData
            width: app.width
        }
    }
    Column {
        objectName: "sendSection"
        visible: app.page.state === "ready"
        width: parent.width
        spacing: 10

        SectionTitle {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: panel.text("Send a pet to visit")
        }
        Hint {
            objectName: "sendHint"
            visible: (app.send.hint || "") !== ""
            width: parent.width
            text: app.send.hint || ""
        }
        Column {
            visible: (app.send.hint || "") === ""
            width: parent.width
            spacing: 10

            PetChoiceRow {
                width: parent.width
                zida: app.send.pets || []
                selection: app.send.selectedPet || ""
                revision: visitsScreen.revision
                onPicked: (pet) => visitsScreen.pickPet(pet)
            }
            Item {
                width: parent.width
                height: Math.max(friendButton.height, sendButton.height)
                PillButton {
                    id: friendButton
                    objectName: "friendToVisit"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    reduceMotion: theme.reduceMotion
                    look: theme.pill("quiet", true)
                    text: app.send.friendLabel || ""
                    Accessible.name: panel.text("Friend to visit")
                    Accessible.role: Role.ButtonMenu
                    onClicked: {
                        friendMenu.active = true
                        friendMenu.item.open()
                    }
                    Loader {
                        id: friendMenu
                        active: false
                        sourceComponent: MenuPopup {
                            y: friendButton.height + 4
                            entries: app.send.friends || []
                            onChosen: (key) => visitsScreen.pickFriend(key)
                        }
                    }
                }
                OutcomeButton {
                    id: sendButton
                    objectName: "sendVisit"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    runner: visitsScreen.send
                    idle: app.send.sendLabel || ""
                    symbol: "paperplane"
                    working: panel.text("Sending…")
                    done: panel.text("On the way")
                    failed: panel.text("Not sent")
                    unsure: panel.text("Not sure")
                    kind: "primary"
                    enabled: app.send.canSend === true && !visitsScreen.send.working
                    onRun: visitsScreen.sendVisit()
                }
            }
            OutcomeLine {
                objectName: "sendOutcome"
                width: parent.width
                outcome: visitsScreen.send.outcome
                onRetry: visitsScreen.send.retry()
                onClosed: visitsScreen.send.close()
            }
            Hint {
                objectName: "limitLine"
                visible: text !== ""
                width: parent.width
                text: app.send.limitLine || ""
            }
            Hint {
                objectName: "limitReason"
                visible: text !== ""
                width: parent.width
                text: app.send.limitReason || ""
            }
        }
    }
    Column {
        objectName: "acrossHouseholds"
        visible: app.page.state === "ready" && app.page.labels.length > 0
        width: parent.width
        spacing: 6

        SectionTitle {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: panel.text("Across households")
        }
        Repeater {
            model: app.page.state === "ready" ? app.page.labels : []
            Text {
                required property var modelData
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                text: modelData
                textFormat: Text.PlainText
                color: theme.colors.ink
                font: theme.font(13, "regular")
            }
        }
    }
}
