import QtQuick

// The tray panel's root: the home page, or the page of the app the router names. It asks the
// panel for its height: the home page's own (at least 420), an app page all there is.
Rectangle {
    id: root

    // The app shown, by its id; empty on the home page.
    readonly property string app: routerState.panelApp ? routerState.panelApp : ""
    property real homeHeight: -1
    readonly property int available: statusPanel ? statusPanel.availableHeight : height
    readonly property int wantedHeight: app === "" && homeHeight > 0 ? Math.min(available, Math.max(homeHeight, 420))
                                                                        : available

    objectName: "panelView"
    color: theme.colors.surface
    LayoutMirroring.enabled: theme.rightToLeft
    LayoutMirroring.childrenInherit: true

    onWantedHeightChanged: if (statusPanel) statusPanel.resizePanel(wantedHeight)
    Component.onCompleted: {
        theme.refresh()
        panel.refresh()
        if (statusPanel) statusPanel.resizePanel(wantedHeight)
    }

    Flickable {
        id: homeScroll
        objectName: "homeScroll"
        anchors.fill: parent
        visible: root.app === ""
        contentHeight: home.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        HomePage {
            id: home
            width: homeScroll.width
            // Measured only when laid out in a window: the copy made ahead of time has no width.
            onHeightChanged: {
                if (root.width <= 0) return
                root.homeHeight = height
                if (statusPanel) statusPanel.setHomeHeight(Math.round(height))
            }
        }
    }
    Loader {
        anchors.fill: parent
        active: root.app !== ""
        sourceComponent: AppPage { app: root.app }
    }
}
