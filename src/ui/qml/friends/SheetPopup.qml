import QtQuick
import QtQuick.Templates as T

// A modal popup over the panel for a sheet that draws its own card (`sheet`), made anew for each
// showing while `showing` and as large as the sheet. Escape closes it; `dismissed` tells the owner.
T.Popup {
    id: popup

    property bool showing: false
    property Component sheet
    signal dismissed()

    onShowingChanged: showing ? open() : close()
    onClosed: if (showing) dismissed()

    parent: T.Overlay.overlay
    // From the sheet's own size, which comes only once it is made.
    x: parent ? (parent.width - loader.width) / 2 : 0
    y: parent ? Math.max(12, (parent.height - loader.height) / 3) : 0
    modal: true
    // Takes the keyboard, so that Escape and Return reach the sheet.
    focus: true
    padding: 0
    closePolicy: T.Popup.CloseOnEscape

    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.25) }
    background: null
    // The sheet keeps its own size: the loader stands in an item the popup may size.
    contentItem: Item {
        // The menus of the sheet open in it (Floating.qml).
        readonly property bool floatingLayer: true
        implicitWidth: loader.width
        implicitHeight: loader.height
        Loader {
            id: loader
            active: popup.showing
            focus: true
            sourceComponent: popup.sheet
        }
    }
}
