import QtQuick
import ".."

// Where the copies in the cloud folder stand, and while offline a look into the folder. `source`
// is a view model with `revision`, `cloudStatus`, `cloudNote` and `lookInCloud()`.
Column {
    id: note

    required property var source
    required property string lookLabel
    // Before a folder is picked the note says nothing here.
    property bool hideWhenUnsupported: false
    readonly property int live: source.revision
    readonly property string status: (live, source.cloudStatus)

    visible: !(hideWhenUnsupported && status === "unsupported")
    spacing: 6
    Text {
        objectName: "cloudNote"
        width: parent.width
        wrapMode: Text.Wrap
        text: (note.live, note.source.cloudNote)
        textFormat: Text.PlainText
        font: theme.font(12, "regular")
        color: theme.colors.inkSecondary
    }
    PillButton {
        objectName: "lookInCloud"
        visible: note.status === "waitingForOnline"
        look: theme.pill("outlined", true)
        reduceMotion: theme.reduceMotion
        text: note.lookLabel
        onClicked: note.source.lookInCloud()
    }
}
