import QtQuick
import Kobble.Enums
import "../../kit"
import ".."
import "../../apps"

// Where the pets are: a portrait for each pet out, a menu to bring one out, the count out of ten,
// the pets away on a trip with a way to call each back, and the household's mood, which opens
// the household map.
Column {
    id: out

    readonly property var o: { cards.revision; return cards.outNow() }

    objectName: "outNow"
    spacing: 10

    Item {
        width: parent.width
        height: 38
    Row {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        Repeater {
            model: out.o.out || []
            Image {
                required property var modelData
                objectName: "outPet-" + modelData.name
                width: 38
                height: 38
                source: "image://pets/" + modelData.id + "/" + cards.revision
                sourceSize: Qt.size(Math.ceil(38 * Screen.devicePixelRatio), Math.ceil(38 * Screen.devicePixelRatio))
                // Every revision is a new address: kept, the past ones would fill the image cache.
                cache: false
                Accessible.role: Role.Button
                Accessible.name: panel.text("{name}, on the desktop", {name: modelData.name})
                activeFocusOnTab: true
                Keys.onSpacePressed: cards.showProfile(modelData.id)
                Keys.onReturnPressed: cards.showProfile(modelData.id)
                Keys.onEnterPressed: cards.showProfile(modelData.id)
                Accessible.focusable: true
                Accessible.onPressAction: cards.showProfile(modelData.id)
                FocusRing { radius: 22 }
                MouseArea { anchors.fill: parent; onClicked: cards.showProfile(modelData.id) }
            }
        }
        Item {
            id: plus
            objectName: "bringOut"
            visible: (out.o.menu || []).length > 0
            width: 34
            height: 38
            Accessible.role: Role.ButtonMenu
            Accessible.name: panel.text("Bring a pet out")
            activeFocusOnTab: true
            Keys.onSpacePressed: menu.open()
            Keys.onReturnPressed: menu.open()
            Keys.onEnterPressed: menu.open()
            Accessible.focusable: true
            Accessible.onPressAction: menu.open()
            FocusRing { radius: 22 }
            Rectangle {
                anchors.centerIn: parent
                width: 34
                height: 34
                radius: 17
                color: "transparent"
                border.color: theme.colors.line
                border.width: 1.5
            }
            Icon { anchors.centerIn: parent; width: 13; height: 13; name: "plus"; weight: "bold"; fallback: "+" }
            MouseArea { anchors.fill: parent; onClicked: menu.open() }
            MenuPopup {
                id: menu
                objectName: "bringOutMenu"
                y: plus.height
                entries: (out.o.menu || []).map(p => ({label: p.name, key: p.id}))
                onChosen: key => cards.bringOut(key)
            }
        }
    }
    Text {
        id: count
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        objectName: "outCount"
        text: out.o.count || ""
        textFormat: Text.PlainText
        color: theme.colors.inkSecondary
        font: theme.font(12, "regular")
        Accessible.role: Role.Button
        Accessible.name: out.o.countLabel || ""
        activeFocusOnTab: true
        Keys.onSpacePressed: cards.openApp("zida")
        Keys.onReturnPressed: cards.openApp("zida")
        Keys.onEnterPressed: cards.openApp("zida")
        Accessible.focusable: true
        Accessible.onPressAction: cards.openApp("zida")
        FocusRing { radius: 4 }
        MouseArea { anchors.fill: parent; onClicked: cards.openApp("zida") }
    }
    }
    AwayNow { width: parent.width }
    Rectangle {
        objectName: "householdButton"
        width: parent.width
        height: moodRow.implicitHeight + 20
        radius: 12
        color: theme.colors.selectedFill
        border.color: theme.colors.warmLine
        border.width: 1
        Accessible.role: Role.Button
        Accessible.name: out.o.moodLabel || ""
        activeFocusOnTab: true
        Keys.onSpacePressed: cards.openApp("household")
        Keys.onReturnPressed: cards.openApp("household")
        Keys.onEnterPressed: cards.openApp("household")
        Accessible.focusable: true
        Accessible.onPressAction: cards.openApp("household")
        FocusRing { radius: 15 }
        Row {
            id: moodRow
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 24
            spacing: 8
            CardText { id: mood; text: out.o.mood || ""; size: 14; weight: "semibold"; wrapMode: Text.NoWrap }
            CardText {
                width: parent.width - mood.width - 30
                text: out.o.reason || ""
                size: 12; secondary: true; maximumLineCount: 1; elide: Text.ElideRight; wrapMode: Text.NoWrap
                anchors.verticalCenter: mood.verticalCenter
            }
            Icon {
                anchors.verticalCenter: mood.verticalCenter
                width: 11
                height: 11
                name: theme.rightToLeft ? "chevron.left" : "chevron.right"
                color: theme.colors.inkSecondary
            }
        }
        MouseArea { anchors.fill: parent; onClicked: cards.openApp("household") }
    }
}
