import QtQuick

// Reports someone met in look around; the report blocks them first, so any answer ends the sheet.
ReportSheetFrame {
    // The person as the look-around list shows them: {nick, kind, ...}.
    required property var person

    objectName: "lookReportSheet"
    name: reports.lookTitle(person)
    hint: panel.text("We get what we need to look into it: who they were and their nickname if they had said it, and your reason. We never see anything else. They're blocked right away.")
    doneOnceSettled: true
    width: 380
    onReport: (runner, reason) => reports.reportLook(runner, person, reason)
}
