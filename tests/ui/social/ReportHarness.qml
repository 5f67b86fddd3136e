import QtQuick
import "qrc:/kobble/qml/social"

// One report sheet at a time, as a presenter shows it: `which` names it, and each showing is new.
Rectangle {
    id: page
    width: 420
    height: 520
    color: theme.colors.background
    LayoutMirroring.enabled: theme.rightToLeft
    LayoutMirroring.childrenInherit: true

    property string which: "friend"
    property bool showing: true
    property int dismissals: 0

    Component {
        id: friendSheet
        ReportSheet { friend: ({id: "sam", displayName: "Sam <i>&</i> co"}); onDismissed: page.closeSheet() }
    }
    Component {
        id: lookSheet
        LookReportSheet { person: ({nick: "", kind: "dog"}); onDismissed: page.closeSheet() }
    }
    Component {
        id: nearbySheet
        NearbyReportSheet { peer: ({name: "Rin's laptop"}); onDismissed: page.closeSheet() }
    }
    function closeSheet() {
        dismissals += 1
        showing = false
    }

    Loader {
        objectName: "sheetLoader"
        x: 20
        y: 20
        active: page.showing
        sourceComponent: page.which === "look" ? lookSheet : page.which === "nearby" ? nearbySheet : friendSheet
    }
}
