import QtQuick
import ".."

// Text to paste elsewhere, shown verbatim in a monospaced box, with a button that copies all of
// it and then says so for as long as the box is shown.
Rectangle {
    id: box

    property string caption
    property string code
    property bool copied: false
    // What translates the button and copies: any view model with text() and copy().
    property var host: settingsModel

    width: parent ? parent.width : 0
    height: captionText.height + 6 + frame.height
    color: "transparent"

    Text {
        id: captionText
        width: parent.width
        text: box.caption
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: theme.font(13, "regular")
        color: theme.colors.inkSecondary
    }
    Rectangle {
        id: frame
        y: captionText.height + 6
        width: parent.width
        height: Math.max(codeText.implicitHeight, copy.height) + 20
        radius: 10
        color: theme.colors.boxFill
        border.color: theme.colors.line
        TextEdit {
            id: codeText
            objectName: "code"
            x: 10
            y: 10
            width: parent.width - copy.width - 30
            text: box.code
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.WrapAnywhere
            textFormat: TextEdit.PlainText
            font.family: "monospace"
            font.pixelSize: 12
            color: theme.colors.ink
        }
        PillButton {
            id: copy
            objectName: "copy"
            anchors.right: parent.right
            anchors.rightMargin: 10
            y: 10
            look: theme.pill("outlined", true)
            reduceMotion: theme.reduceMotion
            text: box.host.text(box.copied ? "Copied" : "Copy")
            onClicked: {
                box.host.copy(box.code)
                box.copied = true
            }
        }
    }
}
