import QtQuick
import "qrc:/kobble/qml/kit"

// The view kit's controls side by side, as a page would hold them.
Rectangle {
    width: 400
    height: 420
    color: theme.colors.surface
    LayoutMirroring.enabled: theme.rightToLeft
    LayoutMirroring.childrenInherit: true

    property var outcome: null
    property var bannerOutcome: ({kind: "working", title: "Sending…"})
    property string chosen
    property int dismissals: 0
    property var picked: "normal"

    Column {
        x: 12
        y: 12
        width: 376
        spacing: 12
        PetToggle { objectName: "toggle"; width: parent.width; text: "Sounds"; reduceMotion: true }
        PillSegments {
            objectName: "segments"
            width: parent.width
            selection: picked
            reduceMotion: true
            options: [{value: "calm", label: "Calm", bg: "#DFF5E6", fg: "#1B5E34"},
                      {value: "normal", label: "Normal", bg: "#FFF4EC", fg: "#8A300A"},
                      {value: "wild", label: "Wild", bg: "#FFE1E1", fg: "#B3262B"}]
            onChosen: (value) => picked = value
        }
        ActionOutcomeBanner {
            id: banner
            objectName: "banner"
            width: parent.width
            outcome: parent.parent.bannerOutcome
            choices: [{label: "Undo", primary: false}, {label: "Open", primary: true}]
            onChose: (label) => parent.parent.chosen = label
            onDismissed: parent.parent.dismissals += 1
        }
        OutcomeLine {
            objectName: "line"
            width: parent.width
            outcome: parent.parent.outcome
            onClosed: parent.parent.outcome = null
        }
    }
}
