import QtQuick
import QtQuick.Templates as T

// The application's one button look: a capsule with a one-line label. `look` comes from
// kobble::ui::pillLook(), so the app windows and the overlay views draw the same pill.
T.AbstractButton {
    id: pill

    required property var look
    // The desktop's reduce-motion setting: presses then dim at once and never shrink.
    property bool reduceMotion: false

    // Given less than its full width, a regular pill cuts its label short; a compact one never
    // does (containers give it its implicit width).
    implicitWidth: label.implicitWidth + leftPadding + rightPadding
    implicitHeight: Math.max(look.minimumHeight, label.implicitHeight)
    leftPadding: look.horizontalInset
    rightPadding: look.horizontalInset
    topPadding: 0
    bottomPadding: 0

    opacity: !enabled ? look.disabledOpacity : (down ? look.pressedOpacity : 1)
    scale: down && !reduceMotion ? look.pressedScale : 1
    transformOrigin: Item.Center

    Behavior on scale {
        enabled: !pill.reduceMotion
        NumberAnimation { duration: pill.look.pressMilliseconds; easing.type: Easing.OutQuad }
    }
    Behavior on opacity {
        enabled: !pill.reduceMotion && pill.enabled
        NumberAnimation { duration: pill.look.pressMilliseconds; easing.type: Easing.OutQuad }
    }

    contentItem: Text {
        id: label
        text: pill.text
        textFormat: Text.PlainText
        font: pill.look.font
        color: pill.look.label
        maximumLineCount: 1
        elide: pill.look.keepsFullWidth ? Text.ElideNone : Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        radius: height / 2
        color: pill.look.fill
        border.width: pill.look.borderWidth
        border.color: pill.look.border

        // Where the keyboard is, once it moved here; a click shows none.
        Rectangle {
            objectName: "focusRing"
            visible: pill.visualFocus
            anchors.fill: parent
            anchors.margins: -3
            radius: height / 2
            color: "transparent"
            border.width: 2
            border.color: pill.look.focusRing
        }
    }
}
