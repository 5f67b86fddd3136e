import QtQuick
import "../kit"

// One pet's profile window: its header, then what it was born with, learned and likes on the
// left, and its relationships, diary and memories on the right.
Rectangle {
    id: view

    required property string pet
    property bool allPages: false
    readonly property var p: { profiles.revision; return profiles.profile(view.pet, view.allPages) }

    objectName: "profileView"
    color: theme.colors.surface
    LayoutMirroring.enabled: theme.rightToLeft
    LayoutMirroring.childrenInherit: true

    // The window keeps the pet's name as its title, also after a rename.
    Binding {
        target: view.Window.window
        property: "title"
        value: view.p.name
        when: view.p.found === true && view.Window.window !== null
    }

    Text {
        objectName: "missingPet"
        visible: view.p.found !== true
        x: 40
        y: 40
        width: parent.width - 80
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        text: panel.text("This pet isn't in your household.")
        textFormat: Text.PlainText
        color: theme.colors.ink
        font: theme.font(15, "regular")
    }

    Flickable {
        id: scroll
        objectName: "profileScroll"
        visible: view.p.found === true
        anchors.fill: parent
        contentHeight: content.implicitHeight + 72
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            x: 32
            y: 40
            width: scroll.width - 64
            spacing: 28

            ProfileHeader { width: parent.width; p: view.p }

            Row {
                width: parent.width
                spacing: 36
                readonly property real half: (width - spacing) / 2
                LeftColumn { width: parent.half; p: view.p }
                RightColumn {
                    width: parent.half
                    p: view.p
                    allPages: view.allPages
                    onToggleAllPages: view.allPages = !view.allPages
                }
            }
        }
    }
}
