import QtQuick

// Reports a friend household: the report goes first, and the friend is blocked only once it went
// through, so a report that did not can be sent again from the same sheet.
ReportSheetFrame {
    // {id, displayName} of the friend.
    required property var friend

    objectName: "reportSheet"
    name: friend.displayName || ""
    width: 360
    onReport: (runner, reason) => reports.reportFriend(runner, friend.id || "", reason)
}
