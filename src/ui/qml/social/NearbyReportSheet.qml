import QtQuick

// Reports a computer seen in LAN Mode; the report blocks it first, so any answer ends the sheet.
ReportSheetFrame {
    // The peer as the LAN Mode list shows it: {name, ...}.
    required property var peer

    objectName: "nearbyReportSheet"
    name: peer.name || ""
    hint: panel.text("They're blocked on this computer right away. We never see your notes.")
    doneOnceSettled: true
    width: 380
    onReport: (runner, reason) => reports.reportNearby(runner, peer, reason)
}
