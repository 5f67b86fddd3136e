import QtQuick
import Kobble.Enums
import ".."
import "../panel"

// Terms and breaks, edited in place: every change is stored at once.
Column {
    id: tab

    readonly property var terms: { planner.revision; return planner.terms() }

    spacing: 12

    Row {
        anchors.left: parent.left
        spacing: 8
        PillButton { objectName: "addTerm"; look: theme.pill("primary", true); text: "+  " + planner.text("Add a term"); onClicked: planner.addTerm(false) }
        PillButton { objectName: "addBreak"; look: theme.pill("outlined", true); text: "+  " + planner.text("Add a break"); onClicked: planner.addTerm(true) }
    }
    Text {
        width: tab.width
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        text: planner.text("Classes only happen inside a term (if you add any) and never during a break.")
        textFormat: Text.PlainText
        color: theme.colors.inkSecondary
        font: theme.font(13, "regular")
    }
    Repeater {
        // A count, so a typed letter keeps the rows (and the field being typed in) as they are.
        model: tab.terms.length
        delegate: Row {
            id: row
            required property int index
            // A row past a term just removed reads the empty term until it goes.
            readonly property var modelData: tab.terms[index]
                                             || ({id: "", name: "", placeholder: "", startText: "", endText: "",
                                                  isBreak: false, endCanGoBack: false, removeName: ""})
            objectName: "term:" + modelData.id
            anchors.left: parent.left
            spacing: 10
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                width: 16; height: 16
                name: row.modelData.isBreak ? "sun.max" : "graduationcap"
                color: theme.colors.ink
            }
            PlannerField {
                objectName: "termName"
                width: 160
                anchors.verticalCenter: parent.verticalCenter
                text: row.modelData.name
                placeholder: row.modelData.placeholder
                onEdited: (text) => planner.changeTerm(row.modelData.id, "name", text)
            }
            DayStepper {
                objectName: "termFrom"
                anchors.verticalCenter: parent.verticalCenter
                label: planner.text("From")
                dateText: row.modelData.startText
                onStepped: (days) => planner.changeTerm(row.modelData.id, "startDays", days)
            }
            DayStepper {
                objectName: "termTo"
                anchors.verticalCenter: parent.verticalCenter
                label: planner.text("To")
                dateText: row.modelData.endText
                canGoBack: row.modelData.endCanGoBack
                onStepped: (days) => planner.changeTerm(row.modelData.id, "endDays", days)
            }
            Item {
                objectName: "removeTerm"
                width: 16; height: 16
                anchors.verticalCenter: parent.verticalCenter
                Accessible.role: Role.Button
                Accessible.name: row.modelData.removeName
                Icon { anchors.fill: parent; name: "xmark.circle.fill"; color: theme.colors.inkSecondary }
                MouseArea { anchors.fill: parent; onClicked: planner.removeTerm(row.modelData.id) }
            }
        }
    }
}
