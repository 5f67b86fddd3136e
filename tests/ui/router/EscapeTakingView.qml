import QtQuick

// A view with a field that takes Escape itself, as a search box clearing its text does.
Rectangle {
    color: "#F6F1EA"
    focus: true
    Keys.onEscapePressed: (event) => { event.accepted = true }
}
