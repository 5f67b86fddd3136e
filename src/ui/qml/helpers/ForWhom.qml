import QtQuick
import ".."
import "../kit"
import "../panel"

// Whose parcel or flight it is: the user's own, or someone's named in a field, with a hint on
// what the pets will say.
Column {
    id: whom

    property string title
    property string hint
    property bool someone: false
    property alias name: who.text

    spacing: 8

    Text { text: whom.title; textFormat: Text.PlainText; font: theme.font(14, "semibold"); color: theme.colors.ink }
    PillSegments {
        objectName: "forWhom"
        width: 240
        options: [{value: "me", label: panel.text("Me"), bg: theme.colors.selectedFill, fg: theme.colors.ink},
                  {value: "someone", label: panel.text("Someone else"), bg: theme.colors.selectedFill, fg: theme.colors.ink}]
        selection: whom.someone ? "someone" : "me"
        Accessible.name: whom.title
        onChosen: (value) => whom.someone = value === "someone"
    }
    TextBox {
        id: who
        objectName: "whoName"
        visible: whom.someone
        width: Math.min(360, whom.width)
        placeholder: panel.text("Their name, or a group: \"Mum\", \"The Wrenfold family\"")
    }
    Text {
        visible: whom.someone
        width: whom.width
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        text: whom.hint
        textFormat: Text.PlainText
        font: theme.font(12, "regular")
        color: theme.colors.inkSecondary
    }
}
