import QtQuick
import ".."
import "../kit"
import "../nearby"
import "../social"

// The Notes app: the conversations with friends, or the one the router's state opens. Notes
// travel only on the local network; they are read here at any time.
Column {
    id: app

    property string search
    readonly property var page: { notesScreen.revision; return notesScreen.page(app.search) }
    readonly property var list: page.list || {}

    objectName: "notesApp"
    width: parent ? parent.width : 380
    spacing: 14

    FriendsNeedsSetup {
        objectName: "notesSetup"
        visible: app.page.state === "setup"
        width: parent.width
        what: panel.text("Notes are for friends. Join Friends first.")
    }
    Loader {
        width: parent.width
        active: app.page.state === "thread"
        visible: active
        sourceComponent: NoteThread { thread: app.page.thread || ({}) }
    }
    Column {
        objectName: "notesList"
        visible: app.page.state === "list"
        width: parent.width
        spacing: 12

        CardBox {
            objectName: "lanCard"
            visible: app.list.lanOff === true
            width: parent.width
            Column {
                width: parent.width
                spacing: 8
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: panel.text("Notes travel on your Wi-Fi.")
                    textFormat: Text.PlainText
                    color: theme.colors.ink
                    font: theme.font(14, "semibold")
                }
                Hint {
                    width: parent.width
                    text: panel.text("Turn on LAN Mode to send and receive them. Your old notes stay here.")
                }
                PillButton {
                    objectName: "openNearby"
                    look: theme.pill("outlined", true)
                    reduceMotion: theme.reduceMotion
                    text: panel.text("Open Nearby")
                    onClicked: notesScreen.openNearby()
                }
            }
        }
        ListSearch {
            objectName: "notesSearch"
            visible: app.list.search === true
            width: parent.width
            prompt: panel.text("Search friends")
            onEdited: (text) => app.search = text
        }
        Capped {
            objectName: "noteRows"
            width: parent.width
            items: app.list.rows || []
            limit: 15
            step: 20
            row: NoteListRow {
                required property var modelData
                width: app.width
                friendRow: modelData
            }
        }
        Hint {
            objectName: "notesEmpty"
            visible: text !== ""
            width: parent.width
            text: app.list.empty || ""
        }
        Hint {
            width: parent.width
            text: panel.text("Kept on this computer: the last 30 notes with each friend, for up to 30 days.")
        }
    }
}
