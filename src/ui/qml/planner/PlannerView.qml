import QtQuick
import "../kit"

// The school planner window: the title and the tab switch, the chosen tab, a line on what the
// pets do with it, and the editor sheet that is open. `tab` is where the opener put it; every
// opening makes a new view with no sheet.
Rectangle {
    id: view

    property string tab: "week"
    readonly property var tabs: [
        {value: "week", label: planner.text("Timetable"), file: "TimetableTab.qml"},
        {value: "assignments", label: planner.text("Assignments"), file: "AssignmentsTab.qml"},
        {value: "exams", label: planner.text("Exams"), file: "ExamsTab.qml"},
        {value: "calendar", label: planner.text("Calendar"), file: "PlannerMonthView.qml"},
        {value: "terms", label: planner.text("Terms"), file: "TermsTab.qml"}
    ]
    readonly property var sheets: ({class: "ClassEditor.qml", assignment: "AssignmentEditor.qml", exam: "ExamEditor.qml"})

    objectName: "plannerView"
    color: theme.colors.background
    implicitWidth: 820
    implicitHeight: 620
    LayoutMirroring.enabled: theme.rightToLeft
    LayoutMirroring.childrenInherit: true
    Component.onCompleted: planner.opened()

    Item {
        id: header
        x: 22
        y: 22
        width: view.width - 44
        height: tabBar.height
        Text {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: planner.text("School planner")
            textFormat: Text.PlainText
            color: theme.colors.ink
            font: theme.font(24, "semibold")
        }
        PillSegments {
            id: tabBar
            objectName: "plannerTabs"
            anchors.right: parent.right
            width: 460
            compact: true
            Accessible.name: planner.text("Section")
            options: view.tabs.map(t => ({value: t.value, label: t.label, bg: theme.colors.segmentThumb, fg: theme.colors.ink}))
            selection: view.tab
            onChosen: (value) => view.tab = value
        }
    }

    Loader {
        id: content
        objectName: "tab-" + view.tab
        x: 22
        anchors.top: header.bottom
        anchors.topMargin: 16
        anchors.bottom: footer.top
        anchors.bottomMargin: 16
        width: view.width - 44
        source: view.tabs.find(t => t.value === view.tab).file
    }

    Text {
        id: footer
        objectName: "plannerFooter"
        x: 22
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 22
        width: view.width - 44
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        text: planner.text("Your pets remind you before class, the evening before something's due and in the run-up to exams (Helpers › School). Nothing here leaves your computer.")
        textFormat: Text.PlainText
        color: theme.colors.inkSecondary
        font: theme.font(12, "regular")
    }

    Loader {
        objectName: "sheet"
        anchors.fill: parent
        focus: true
        active: planner.editing !== ""
        // Wherever the focus is in the sheet, Return saves while the draft may be saved and
        // Escape drops it.
        Keys.onReturnPressed: planner.save()
        Keys.onEnterPressed: planner.save()
        Keys.onEscapePressed: planner.closeEditor()
        source: active ? view.sheets[planner.editing] : ""
    }
}
