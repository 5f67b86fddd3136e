import QtQuick
import "apps"
import "../kit"

// The tray panel's root: the home page, or the page of the app the router names. It asks the
// panel for its height: the home page's own (at least 420), an app page all there is. The home
// page fades in and out; an app page comes in from the trailing edge as it fades in and fades out
// as it goes. When the desktop asks for less motion, pages change at once.
Rectangle {
    id: root

    // The app shown, by its id; empty on the home page.
    readonly property string app: routerState.panelApp ? routerState.panelApp : ""
    // The app whose page is on screen: it stays while the page fades out.
    property string pageApp: app
    readonly property bool moving: !theme.reduceMotion
    property real homeHeight: -1
    readonly property int available: statusPanel ? statusPanel.availableHeight : height
    readonly property int wantedHeight: app === "" && homeHeight > 0 ? Math.min(available, Math.max(homeHeight, 420))
                                                                        : available

    objectName: "panelView"
    color: theme.colors.surface
    LayoutMirroring.enabled: theme.rightToLeft
    LayoutMirroring.childrenInherit: true

    // Escape on an app page goes home (the page's own shortcut); on the home page it closes the
    // panel. A menu or a field that takes Escape itself keeps it.
    focus: true
    Keys.onEscapePressed: if (root.app === "" && statusPanel) statusPanel.closePanel()
    // Ctrl+W closes it from any page, as it closes a window.
    Shortcut {
        sequences: [StandardKey.Close]
        enabled: statusPanel ? true : false
        onActivated: statusPanel.closePanel()
    }

    onWantedHeightChanged: if (statusPanel) statusPanel.resizePanel(wantedHeight)
    onAppChanged: {
        pageIn.stop()
        pageOut.stop()
        if (app !== "") {
            pageApp = app
            if (moving) return pageIn.restart()
            appPage.opacity = 1
            appPage.x = 0
        } else if (moving) {
            pageOut.restart()
        } else {
            pageApp = ""
        }
    }
    // Each opening reads the theme and the models again, a view made ahead of it too.
    function freshen() {
        theme.refresh()
        panel.refresh()
    }
    Component.onCompleted: {
        freshen()
        if (statusPanel) statusPanel.resizePanel(wantedHeight)
    }

    Flickable {
        id: homeScroll
        objectName: "homeScroll"
        width: parent.width
        height: parent.height
        opacity: root.app === "" ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { enabled: root.moving; NumberAnimation { duration: 180; easing.type: Easing.OutQuad } }
        contentHeight: home.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        FollowFocus { flickable: homeScroll; margin: 8 }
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
        id: appPage
        width: parent.width
        height: parent.height
        active: root.pageApp !== ""
        sourceComponent: AppPage { app: root.pageApp }
    }
    ParallelAnimation {
        id: pageIn
        NumberAnimation { target: appPage; property: "opacity"; from: 0; to: 1; duration: 180; easing.type: Easing.OutQuad }
        // From the trailing edge: the right one, or the left when the panel reads right to left.
        NumberAnimation {
            target: appPage; property: "x"; from: theme.rightToLeft ? -root.width : root.width; to: 0
            duration: 180; easing.type: Easing.OutQuad
        }
    }
    SequentialAnimation {
        id: pageOut
        NumberAnimation { target: appPage; property: "opacity"; to: 0; duration: 180; easing.type: Easing.OutQuad }
        ScriptAction { script: root.pageApp = "" }
    }
}
