import QtQuick
import "qrc:/kobble/qml/social"

// The age question as a presenter shows it: over its window while `showing`, hidden when it is
// dismissed; `allowed` counts the guarded action's runs.
Rectangle {
    id: page
    width: 420
    height: 480
    color: theme.colors.background
    LayoutMirroring.enabled: theme.rightToLeft
    LayoutMirroring.childrenInherit: true

    property bool showing: true
    property int allowed: 0
    property int dismissals: 0

    Loader {
        id: loader
        objectName: "sheetLoader"
        x: 20
        y: 20
        active: page.showing
        focus: true
        sourceComponent: AgeGateSheet {
            focus: true
            onAllowed: page.allowed += 1
            onDismissed: {
                page.dismissals += 1
                page.showing = false
            }
        }
    }
}
