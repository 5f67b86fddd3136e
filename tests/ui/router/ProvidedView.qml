import QtQuick

// A view that reads two objects the program provided.
Text {
    text: first.objectName + " and " + second.objectName
}
