import QtQuick
import QtQuick.Templates as T

// A modal card over the panel, shown while `showing`; Escape or a press outside asks its owner to
// stop showing it (`dismissed`).
T.Popup {
    id: sheet

    property bool showing: false
    signal dismissed()
    default property alias content: column.data

    onShowingChanged: showing ? open() : close()
    Component.onCompleted: if (showing) open()
    onClosed: if (showing) dismissed()

    parent: T.Overlay.overlay
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? Math.max(12, (parent.height - height) / 3) : 0
    width: parent ? Math.min(380, parent.width - 24) : 380
    implicitHeight: contentHeight + topPadding + bottomPadding
    modal: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    padding: 20

    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.25) }
    background: Rectangle { radius: 16; color: theme.colors.surface; border.color: theme.colors.line }
    contentItem: Column {
        id: column
        // The popup is no item: its column carries its name for whoever looks for it.
        objectName: sheet.objectName
        spacing: 14
    }
}
