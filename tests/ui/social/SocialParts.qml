import QtQuick
import "qrc:/kobble/qml/social"

// The shared parts of the friends views as a page would hold them.
Rectangle {
    id: page
    width: 400
    height: 1040
    color: theme.colors.surface
    LayoutMirroring.enabled: theme.rightToLeft
    LayoutMirroring.childrenInherit: true

    property int rows: 30
    property string query: "Sam"
    property string chosen
    property int picks: 0
    property var peek: ({pets: [], line: ""})
    readonly property var items: {
        const made = []
        for (let i = 0; i < rows; ++i) made.push({id: "row" + i, name: "Friend " + (i + 1)})
        return made
    }

    Column {
        x: 12
        y: 12
        width: 376
        spacing: 12
        ListSearch {
            objectName: "search"
            width: parent.width
            prompt: "Search friends"
            text: page.query
            onEdited: text => page.query = text
        }
        Row {
            spacing: 8
            FriendBadgeView { objectName: "badgeSam"; friend: ({id: "sam", displayName: "Sam"}); size: 32 }
            FriendBadgeView { objectName: "badgeNone"; friend: ({id: "dots", displayName: "***"}); size: 32 }
        }
        PetChoiceRow {
            objectName: "choices"
            width: parent.width
            zida: [{id: "biscuit", name: "Biscuit", reason: ""},
                   {id: "away", name: "Mochi", reason: "Mochi is on vacation until 18:00."},
                   {id: "fig", name: "Fig", reason: ""}]
            selection: page.chosen
            onPicked: pet => { page.chosen = pet; page.picks += 1 }
        }
        PeekView { objectName: "peek"; width: parent.width; peek: page.peek }
        FriendsNeedsSetup { width: parent.width; what: "LAN Mode needs Friends first, so that notes only come from people you know." }
        Hint { width: parent.width; text: "Only friends you accepted show here." }
        FriendsPrivacyNote { objectName: "privacy"; width: parent.width }
        Capped {
            objectName: "capped"
            width: parent.width
            items: page.items
            limit: 8
            step: 20
            row: Text {
                required property var modelData
                objectName: "cappedRow"
                text: modelData.name
                textFormat: Text.PlainText
                color: theme.colors.ink
                font: theme.font(12, "regular")
            }
        }
    }
}
