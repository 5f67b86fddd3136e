import QtQuick
import QtQuick.Templates as T
import "../panel"

// One win-back step: done shows a check, the label struck through and "Done"; not done, an
// empty ring and the "Do it" button.
Rectangle {
    id: row

    required property var step
    readonly property bool done: step.done === true
    signal doIt()

    objectName: "step:" + step.id
    height: Math.max(label.implicitHeight, trailing.height, 22) + 24
    radius: 14
    color: done ? "#E9F8F4" : "white"
    border.width: 2
    border.color: done ? "#9ED9CF" : theme.colors.cardLine

    Item {
        id: mark
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 22
        Icon { anchors.fill: parent; visible: row.done; name: "checkmark.circle.fill"; color: "#14A39A" }
        Rectangle { anchors.fill: parent; anchors.margins: 2; visible: !row.done; radius: width / 2; color: "transparent"; border.width: 2; border.color: "#C9C3D3" }
    }
    Text {
        id: label
        objectName: "label"
        anchors.left: mark.right
        anchors.leftMargin: 12
        anchors.right: trailing.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        text: row.step.label
        textFormat: Text.PlainText
        font: { const face = theme.font(15, "regular"); face.strikeout = row.done; return face }
        color: row.done ? theme.colors.cardSecondaryText : theme.colors.bubbleInk
    }
    Item {
        id: trailing
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: row.done ? doneText.implicitWidth : doIt.implicitWidth
        height: row.done ? doneText.implicitHeight : doIt.implicitHeight
        Text { id: doneText; objectName: "done"; visible: row.done; text: letters.text("Done"); textFormat: Text.PlainText; color: "#0B5A54"; font: theme.font(14, "semibold") }
        T.AbstractButton {
            id: doIt
            objectName: "doIt"
            visible: !row.done
            implicitWidth: doItText.implicitWidth
            implicitHeight: doItText.implicitHeight
            text: letters.text("Do it")
            Accessible.name: text
            contentItem: Text { id: doItText; text: doIt.text; textFormat: Text.PlainText; color: theme.colors.link; font: theme.font(14, "semibold") }
            onClicked: row.doIt()
        }
    }
}
