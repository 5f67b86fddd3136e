import QtQuick
import Kobble.Enums
import "../kit"
import "../panel"

// One pet of the roster. Here: a click brings it out or sends it home; it is tinted with a
// check when out, faint in its box, marked when rare. Away: faint, with where it is. A right
// click opens its menu.
Item {
    id: cell

    required property var pet
    readonly property bool away: pet.form === "away"
    readonly property bool out: pet.out === true

    objectName: "cell-" + pet.name
    implicitHeight: Math.max(82, stack.implicitHeight + 16)
    Accessible.role: away ? Role.StaticText : Role.Button
    Accessible.name: pet.accessible
    Accessible.onPressAction: if (!away) zida.toggleOut(pet.id)
    Accessible.focusable: !away

    // Tab stops on a pet that is here; Space or Return brings it out or sends it home.
    activeFocusOnTab: !away
    Keys.onSpacePressed: if (!away) zida.toggleOut(pet.id)
    Keys.onReturnPressed: if (!away) zida.toggleOut(pet.id)
    Keys.onEnterPressed: if (!away) zida.toggleOut(pet.id)
    FocusRing { radius: 13 }

    Rectangle { // here: the surface or, out, the pet's tint
        visible: !cell.away
        anchors.fill: parent
        radius: 14
        color: cell.out ? cell.pet.tint : theme.colors.surface
        border.width: cell.out ? 2.5 : 1.5
        border.color: cell.out ? theme.colors.bubbleInk : theme.colors.line
    }
    DashedBox {
        visible: cell.away
        anchors.fill: parent
        fill: theme.colors.softFill
    }

    Column {
        id: stack
        anchors.centerIn: parent
        width: parent.width - 8
        spacing: 2
        Portrait {
            anchors.horizontalCenter: parent.horizontalCenter
            key: cell.pet.id
            revision: zida.revision
            size: cell.away ? 40 : 46
            opacity: cell.pet.opacity
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: cell.pet.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            color: cell.out ? theme.colors.bubbleInk : theme.colors.ink
            font: theme.font(13, "medium")
        }
        Text {
            visible: cell.away
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: cell.pet.where || ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            color: theme.colors.inkSecondary
            font: theme.font(11, "regular")
        }
    }

    Rectangle { // out: a check at the top trailing corner
        objectName: "outBadge"
        visible: cell.out
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.rightMargin: -5
        anchors.topMargin: -5
        width: 18
        height: 18
        radius: 9
        color: theme.colors.bubbleInk
        Icon { anchors.centerIn: parent; width: 9; height: 9; name: "checkmark"; color: "white"; weight: "bold" }
    }
    Rectangle { // rare: a gold tag at the top leading corner
        objectName: "rareBadge"
        visible: !cell.away && cell.pet.rare === true
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.leftMargin: -3
        anchors.topMargin: -6
        width: rare.implicitWidth + 10
        height: rare.implicitHeight + 2
        radius: height / 2
        color: theme.colors.gold
        Text { id: rare; anchors.centerIn: parent; text: "RARE"; textFormat: Text.PlainText; color: "#5A3E00"; font: theme.font(11, "bold") }
    }

    MouseArea {
        id: press
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Enums.LeftButton | Enums.RightButton
        cursorShape: cell.away ? Enums.ArrowCursor : Enums.PointingHandCursor
        onClicked: (mouse) => {
            if (mouse.button === Enums.RightButton) menu.popup(mouse.x, mouse.y)
            else if (!cell.away) zida.toggleOut(cell.pet.id)
        }
    }
    ToolTipText { text: cell.pet.tooltip; shown: press.containsMouse }

    MenuPopup {
        id: menu
        function popup(x, y) { menu.x = x; menu.y = y; open() }
        width: 200
        entries: cell.away ? [{label: panel.text("Profile"), key: "profile"}]
                           : [{label: panel.text("Profile"), key: "profile"},
                              {label: cell.out ? panel.text("Send home") : panel.text("Bring out"), key: "toggle"},
                              {label: panel.text("Give a treat"), key: "treat"},
                              {label: "", separator: true},
                              {label: cell.pet.leaving ? panel.text("Let them stay") : panel.text("Send away for good…"), key: "farewell"}]
        onChosen: (key) => {
            close()
            if (key === "profile") zida.openProfile(cell.pet.id)
            else if (key === "toggle") zida.toggleOut(cell.pet.id)
            else if (key === "treat") zida.treat(cell.pet.id)
            else if (key === "farewell") zida.farewell(cell.pet.id)
        }
    }
}
