import QtQuick
import ".."

// The Class picker of the assignment and exam editors: "None", then the plan's classes. A class
// id the plan no longer has lights no choice and stays until another is picked.
Column {
    id: choice

    property var classes: []
    property string chosen
    signal picked(string id)

    spacing: 4
    Text { width: parent.width; horizontalAlignment: Text.AlignLeft; text: planner.text("Class"); textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(13, "semibold") }
    Flow {
        width: choice.width
        spacing: 6
        Repeater {
            model: choice.classes
            delegate: PillButton {
                required property var modelData
                objectName: "class:" + (modelData.id === "" ? "none" : modelData.name)
                look: theme.pill(modelData.id === choice.chosen ? "primary" : "outlined", true)
                text: modelData.name
                Accessible.checked: modelData.id === choice.chosen
                onClicked: choice.picked(modelData.id)
            }
        }
    }
}
