import QtQuick
import Kobble.Enums
import "../kit"

// The settings window: pill tabs across the top and the chosen tab's pane below them, scrolled.
// The pane is made anew whenever its tab is chosen, so its passing state starts over. Ctrl+Tab and
// Ctrl+Shift+Tab go to the next and the previous tab from anywhere in the window.
Rectangle {
    id: view
    LayoutMirroring.enabled: theme.rightToLeft
    LayoutMirroring.childrenInherit: true

    color: theme.colors.surface
    implicitWidth: 900
    implicitHeight: 760

    readonly property string tab: routerState.settingsTab
    readonly property var panes: ({
        general: "GeneralPane.qml",
        integrations: "IntegrationsPane.qml",
        privacy: "PrivacyPane.qml",
        backups: "BackupsPane.qml",
        about: "AboutPane.qml"
    })

    function turnTab(step) {
        const tabs = settingsModel.tabs()
        const at = tabs.findIndex(t => t.value === view.tab)
        routerState.settingsTab = tabs[(at + step + tabs.length) % tabs.length].value
    }
    Shortcut { sequences: ["Ctrl+Tab"]; onActivated: view.turnTab(1) }
    Shortcut { sequences: ["Ctrl+Shift+Tab", "Ctrl+Shift+Backtab"]; onActivated: view.turnTab(-1) }

    PillSegments {
        id: tabBar
        objectName: "settingsTabs"
        x: 28
        y: 20
        // Wider than 720 only when a language's tab names need it.
        width: Math.min(Math.max(720, implicitWidth), view.width - 56)
        options: settingsModel.tabs().map(t => ({value: t.value, label: t.label,
                                                 bg: theme.colors.segmentThumb, fg: theme.colors.ink}))
        selection: view.tab
        segmentRole: Role.PageTab
        Accessible.role: Role.PageTabList
        Accessible.name: settingsModel.text("Settings")
        onChosen: (value) => routerState.settingsTab = value
    }

    Flickable {
        id: scroller
        objectName: "settingsScroll"
        anchors.top: tabBar.bottom
        anchors.topMargin: 16
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        contentWidth: width
        contentHeight: pane.height + 28
        boundsBehavior: Flickable.StopAtBounds
        FollowFocus { flickable: scroller; margin: 8 }

        Loader {
            id: pane
            objectName: "pane-" + view.tab
            x: 28
            width: scroller.width - 56
            source: view.panes[view.tab]
            onLoaded: scroller.contentY = 0
        }
    }
}
