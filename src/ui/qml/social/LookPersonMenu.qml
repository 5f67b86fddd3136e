import QtQuick
import Kobble.Enums
import ".."
import "../panel"

// The "⋯" menu of someone met in look around: block them, or report them through the sheet.
PillButton {
    id: more

    // {key, title, more, ...}
    required property var person
    signal report()

    objectName: "lookMore"
    width: 24
    look: theme.pill("quiet", true)
    reduceMotion: theme.reduceMotion
    text: "⋯"
    Accessible.name: person.more
    Accessible.role: Role.ButtonMenu
    onClicked: menu.open()

    MenuPopup {
        id: menu
        y: more.height + 4
        entries: [{key: "block", label: panel.text("Block")}, {key: "report", label: panel.text("Report…")}]
        onChosen: (key) => key === "block" ? lookScreen.block(more.person.key) : more.report()
    }
}
