import QtQuick
import ".."

// An editor sheet's last row: Delete for a record the plan holds, then Cancel and Save.
Item {
    id: buttons

    property bool isNew: true
    property bool canSave: false
    signal removed()
    signal cancelled()
    signal saved()

    width: parent ? parent.width : 400
    height: save.implicitHeight

    PillButton {
        objectName: "delete"
        visible: !buttons.isNew
        anchors.left: parent.left
        look: theme.pill("outlined", true)
        text: planner.text("Delete")
        onClicked: buttons.removed()
    }
    Row {
        anchors.right: parent.right
        spacing: 8
        PillButton { objectName: "cancel"; look: theme.pill("outlined", true); text: planner.text("Cancel"); onClicked: buttons.cancelled() }
        PillButton { id: save; objectName: "save"; look: theme.pill("primary", true); text: planner.text("Save"); enabled: buttons.canSave; onClicked: buttons.saved() }
    }
}
