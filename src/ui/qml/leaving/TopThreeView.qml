import QtQuick
import ".."

// Up to three things for tomorrow, for the morning brief. The fields are loaded from what is
// stored each time the view shows; only Save stores them, and Return only ends a field's editing.
Rectangle {
    id: view

    property var items: Array.from(topThree.load())

    objectName: "topThreeView"
    implicitWidth: 420
    implicitHeight: content.implicitHeight + 44
    color: theme.colors.surface
    LayoutMirroring.enabled: theme.rightToLeft
    LayoutMirroring.childrenInherit: true

    Column {
        id: content
        x: 22
        y: 22
        width: parent.width - 44
        spacing: 12

        Text { width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: topThree.text("Tomorrow's top 3"); textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(20, "semibold") }
        Repeater {
            model: 3
            LineField {
                required property int index
                objectName: "item" + index
                width: content.width
                placeholder: (index + 1) + "."
                text: view.items[index]
                onTextChanged: view.items[index] = text
                Component.onCompleted: if (index === 0) input.forceActiveFocus()
            }
        }
        Text { width: parent.width; horizontalAlignment: Text.AlignLeft; wrapMode: Text.Wrap; text: topThree.text("Stored on this computer. I'll remind you in the morning."); textFormat: Text.PlainText; color: theme.colors.inkSecondary; font: theme.font(12, "regular") }
        Item {
            width: parent.width
            height: save.implicitHeight
            PillButton {
                id: save
                objectName: "save"
                anchors.right: parent.right
                look: theme.pill("primary", false)
                reduceMotion: theme.reduceMotion
                text: topThree.text("Save")
                onClicked: topThree.save(view.items)
            }
        }
    }
}
