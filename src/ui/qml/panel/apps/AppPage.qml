import QtQuick
import Kobble.Enums
import "../.."
import ".."
import "../../kit"

// The page an app shows inside the panel: a header with the way back, the app's icon and title,
// and its content. An app whose own view is not in this build says what it will hold. On a
// sub-screen of the app the header shows the sub-screen's, and back returns to the app.
Item {
    id: page

    required property string app
    readonly property var info: panel.app(app)
    readonly property var inner: { panel.revision; return panel.inner(app) }
    readonly property bool hasInner: inner.title !== undefined
    readonly property var shown: hasInner ? inner : info
    // The chip at the header's end: the helpers app's count of helpers on.
    readonly property string trailing: { panel.revision; return (hasInner ? inner.trailing : panel.app(app).trailing) || "" }

    function goBack() {
        if (hasInner) panel.innerBack(app)
        else panel.goHome()
    }

    objectName: "appPage"

    Row {
        id: header
        x: 18
        y: 16
        width: parent.width - 36
        height: 30
        spacing: 10

        Rectangle {
            id: back
            objectName: "back"
            height: 30
            width: backRow.implicitWidth + 21
            radius: 15
            color: theme.colors.segmentTrack
            Row {
                id: backRow
                x: 9
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 11
                    height: 11
                    // Back points the way pages came in from: left, or right when the page reads right to left.
                    name: LayoutMirroring.enabled ? "chevron.right" : "chevron.left"
                    weight: "bold"
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    objectName: "backLabel"
                    text: page.hasInner ? page.inner.backTitle : panel.text("Home")
                    textFormat: Text.PlainText
                    color: theme.colors.ink
                    font: theme.font(13, "semibold")
                }
            }
            MouseArea {
                id: backPress
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Enums.PointingHandCursor
                onClicked: page.goBack()
            }
            ToolTipText {
                text: page.hasInner ? panel.text("Back to {backTitle} (Esc)", {backTitle: page.inner.backTitle})
                                    : panel.text("Back to the home screen (Esc)")
                shown: backPress.containsMouse
            }
            Accessible.role: Role.Button
            Accessible.name: page.hasInner ? panel.text("Back to {backTitle}", {backTitle: page.inner.backTitle})
                                           : panel.text("Back to the home screen")
            Accessible.onPressAction: page.goBack()
            Accessible.focusable: true
            activeFocusOnTab: true
            Keys.onSpacePressed: page.goBack()
            Keys.onReturnPressed: page.goBack()
            Keys.onEnterPressed: page.goBack()
            FocusRing { radius: 18 }
        }
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            size: 30
            objectName: "pageIcon"
            symbol: page.shown.symbol
            tint: page.shown.tint
            fallback: page.shown.title
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            objectName: "pageTitle"
            text: page.shown.title
            textFormat: Text.PlainText
            color: theme.colors.ink
            font: theme.font(20, "semibold")
            Accessible.role: Role.Heading
        }
    }

    Chip {
        objectName: "pageTrailing"
        anchors.right: header.right
        anchors.verticalCenter: header.verticalCenter
        visible: page.trailing !== ""
        text: page.trailing
        bg: "#DDF4F1"
        fg: "#0B5A54"
        size: 12
    }

    // Esc and Ctrl+[ go back as the button does.
    Shortcut { sequences: [StandardKey.Cancel, "Ctrl+["]; onActivated: page.goBack() }

    Flickable {
        id: pageScroll
        anchors.fill: parent
        anchors.topMargin: header.y + header.height + 14
        contentHeight: pageColumn.height + 18
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        FollowFocus { flickable: pageScroll; margin: 8 }
        Column {
            id: pageColumn
            x: 18
            width: parent.width - 36
            Loader {
                width: parent.width
                active: page.info.view !== ""
                source: active ? "qrc:/kobble/qml/apps/" + page.info.view + ".qml" : ""
            }
            Loader {
                width: parent.width
                active: page.info.view === ""
                sourceComponent: coming
            }
        }
    }

    Component {
        id: coming
        AppComing { app: page.shown }
    }
}
