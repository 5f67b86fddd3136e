import QtQuick
import ".."
import "../kit"

// A helper's own options window: its page scrolling above a bar with "Reset to default" and
// "Done". Empty for a helper the catalogue does not hold.
Rectangle {
    id: view

    required property string helper
    // The page reads the helper once per change; the bar reads it from there.
    readonly property bool found: !!content.page.found
    readonly property bool changed: !!content.page.changed

    objectName: "helperOptionsView"
    color: theme.colors.surface
    implicitWidth: 520
    implicitHeight: 640
    LayoutMirroring.enabled: theme.rightToLeft
    LayoutMirroring.childrenInherit: true
    Keys.onReturnPressed: helperSettings.done(view.helper)

    Flickable {
        id: scroll
        objectName: "optionsScroll"
        visible: view.found
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bar.top
        contentHeight: content.implicitHeight + 52
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        HelperOptionsContent {
            id: content
            x: 26
            y: 26
            width: scroll.width - 52
            helper: view.helper
        }
        ScrollIndicator { flickable: scroll }
    }
    Rectangle {
        id: bar
        visible: view.found
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 80
        color: theme.colors.surface
        Rectangle { width: parent.width; height: 1; color: theme.colors.line }
        PillButton {
            objectName: "resetHelper"
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            look: theme.pill("secondary", false)
            reduceMotion: theme.reduceMotion
            enabled: view.changed
            text: helperSettings.text(view.changed ? "Reset to default" : "Using defaults")
            onClicked: helperSettings.resetHelper(view.helper)
        }
        PillButton {
            objectName: "done"
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            look: theme.pill("primary", false)
            reduceMotion: theme.reduceMotion
            text: helperSettings.text("Done")
            onClicked: helperSettings.done(view.helper)
        }
    }
}
