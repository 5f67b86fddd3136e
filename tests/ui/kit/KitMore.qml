import QtQuick
import "qrc:/kobble/qml/kit"

// The view kit's other parts as a page would hold them: an async button, notices, the list
// editor, loading placeholders, a live dot, and the home display's picker.
Rectangle {
    id: page
    width: 400
    height: 900
    color: theme.colors.surface
    LayoutMirroring.enabled: theme.rightToLeft
    LayoutMirroring.childrenInherit: true

    property int runs: 0
    property int adds: 0
    property int retries: 0
    property var removed: []
    property var rows: [{id: "a", title: "example.org", subtitle: "", symbol: "globe", status: "ok"},
                        {id: "b", title: "slow.example", subtitle: "Checked hourly", symbol: "globe", status: "waiting", statusText: "Waiting for the first check"},
                        {id: "c", title: "broken.example", symbol: "globe", status: "problem", statusText: "Not a web address"}]
    property var limit: ({used: 3, max: 5, reason: "Five sites at most.", showsCount: true})
    property bool canAdd: true
    property var notice: null
    property var home: null
    readonly property var displays: [{id: "left", name: "Laptop", isMain: true, x: 0, y: 180, width: 1440, height: 900},
                                     {id: "right", name: "Dell U2720", isMain: false, x: 1440, y: 0, width: 1920, height: 1080}]

    Column {
        x: 12
        y: 12
        width: 376
        spacing: 12
        AsyncButton {
            id: async
            objectName: "async"
            look: theme.pill("primary", true)
            text: "Back up now"
            onRun: page.runs += 1
        }
        InlineNotice { objectName: "info"; width: parent.width; text: "Followed teams show on the home page." }
        InlineNotice {
            objectName: "error"
            width: parent.width
            tone: "error"
            text: "The scores service didn't answer. It may be busy; nothing was changed, and your teams are kept as they were."
            canRetry: true
            onRetry: page.retries += 1
        }
        ListEditor {
            id: editor
            objectName: "editor"
            width: parent.width
            title: "Sites"
            rows: page.rows
            limit: page.limit
            emptyText: "No sites yet."
            canAdd: page.canAdd
            notice: page.notice
            onAdd: page.adds += 1
            onRemove: row => page.removed = page.removed.concat([row.id])
            onNoticeDismissed: page.notice = null
            Rectangle { width: 180; height: 28; radius: 8; border.color: theme.colors.line; color: theme.colors.surface }
        }
        SkeletonRows { objectName: "skeletonRows"; count: 2 }
        SkeletonChips { objectName: "skeletonChips"; width: parent.width; count: 12 }
        Row {
            spacing: 12
            PulseDot { objectName: "pulse"; size: 8 }
            Reveal { objectName: "reveal"; index: 20; width: 100; height: 20; Rectangle { width: 100; height: 20; color: theme.colors.primary } }
        }
        HomeDisplayPicker {
            objectName: "picker"
            width: parent.width
            displays: page.displays
            selection: page.home
            onChosen: choice => page.home = choice
        }
    }
}
