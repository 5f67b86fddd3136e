import QtQuick
import Kobble.Enums

// The application's one button look: a capsule with a one-line label. `look` comes from
// kobble::ui::pillLook(), so the app windows and the overlay views draw the same pill.
//
// A button of our own rather than the templates' one: that module's plugin and types cost every
// window that shows a pill some megabytes, for a press, a key and a focus ring. It takes the focus
// on a press and by Tab as a template button does (`focusPolicy`), and Space clicks it.
Item {
    id: pill

    required property var look
    // The desktop's reduce-motion setting: presses then dim at once and never shrink.
    property bool reduceMotion: false
    property string text
    property int focusPolicy: Enums.StrongFocus
    property real leftPadding: look.horizontalInset
    property real rightPadding: look.horizontalInset
    property real topPadding: 0
    property real bottomPadding: 0
    // What stands inside the padding: the label, unless a caller gives its own.
    property Item contentItem: label
    readonly property bool pressed: press.pressed || spaceDown
    readonly property bool down: pressed
    readonly property bool hovered: press.containsMouse
    // Where the keyboard is, once it moved here; a press shows none.
    readonly property bool visualFocus: activeFocus && !focusByPress

    // Its own state: Space held down, and whether a press gave it the focus it has.
    property bool spaceDown: false
    property bool focusByPress: false

    signal clicked()

    // Given less than its full width, a regular pill cuts its label short; a compact one never
    // does (containers give it its implicit width).
    implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
    implicitHeight: Math.max(look.minimumHeight, contentItem.implicitHeight + topPadding + bottomPadding)

    opacity: !enabled ? look.disabledOpacity : (down ? look.pressedOpacity : 1)
    scale: down && !reduceMotion ? look.pressedScale : 1
    transformOrigin: Item.Center
    activeFocusOnTab: (focusPolicy & Enums.TabFocus) === Enums.TabFocus

    Behavior on scale {
        enabled: !pill.reduceMotion
        NumberAnimation { duration: pill.look.pressMilliseconds; easing.type: Easing.OutQuad }
    }
    Behavior on opacity {
        enabled: !pill.reduceMotion && pill.enabled
        NumberAnimation { duration: pill.look.pressMilliseconds; easing.type: Easing.OutQuad }
    }

    // Only the focus going elsewhere forgets the press: the focus a round trip to another window or
    // a spell disabled takes away comes back as it was.
    onActiveFocusChanged: if (!activeFocus && enabled && Window.active) focusByPress = false
    onEnabledChanged: if (!enabled) spaceDown = false
    onContentItemChanged: place(contentItem)
    Component.onCompleted: place(contentItem)
    function place(item) {
        label.visible = item === label
        if (item === label) return
        item.parent = pill
        item.x = Qt.binding(() => pill.leftPadding)
        item.y = Qt.binding(() => pill.topPadding)
        item.width = Qt.binding(() => pill.width - pill.leftPadding - pill.rightPadding)
        item.height = Qt.binding(() => pill.height - pill.topPadding - pill.bottomPadding)
    }

    Keys.onPressed: (event) => {
        if (event.key !== Enums.Key_Space || event.isAutoRepeat) return
        spaceDown = true
        event.accepted = true
    }
    Keys.onReleased: (event) => {
        if (event.key !== Enums.Key_Space || !spaceDown) return
        event.accepted = true
        if (event.isAutoRepeat) return
        spaceDown = false
        pill.clicked()
    }

    Accessible.role: Role.Button
    Accessible.name: text
    Accessible.focusable: true
    Accessible.onPressAction: if (enabled) pill.clicked()

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: pill.look.fill
        border.width: pill.look.borderWidth
        border.color: pill.look.border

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

    Text {
        id: label
        x: pill.leftPadding
        y: pill.topPadding
        width: pill.width - pill.leftPadding - pill.rightPadding
        height: pill.height - pill.topPadding - pill.bottomPadding
        text: pill.text
        textFormat: Text.PlainText
        font: pill.look.font
        color: pill.look.label
        maximumLineCount: 1
        elide: pill.look.keepsFullWidth ? Text.ElideNone : Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    MouseArea {
        id: press
        anchors.fill: parent
        hoverEnabled: true
        onPressed: {
            if ((pill.focusPolicy & Enums.ClickFocus) !== Enums.ClickFocus) return
            pill.focusByPress = true
            pill.forceActiveFocus(Enums.MouseFocusReason)
        }
        onClicked: pill.clicked()
    }
}
