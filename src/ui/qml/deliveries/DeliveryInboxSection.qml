import QtQuick
import QtQuick.Templates as T
import ".."
import "../friends"
import "../kit"

// The deliveries friends sent, newest first: the first eight, then more at each "Show more", and
// one result line under them for the last play or report. An empty inbox shows nothing but a
// result line still open. The report sheet of one delivery opens over the panel.
Column {
    id: section

    required property var page

    objectName: "inboxSection"
    // Empty, it takes no room on the page.
    visible: page.rows.length > 0 || page.message !== ""
    spacing: 10

    Item {
        objectName: "inboxHeading"
        visible: section.page.rows.length > 0
        width: parent.width
        height: title.implicitHeight
        SectionTitle {
            id: title
            anchors.left: parent.left
            text: panel.text("Deliveries")
        }
        Text {
            anchors.right: parent.right
            anchors.baseline: title.baseline
            text: panel.text("kept for 7 days")
            textFormat: Text.PlainText
            color: theme.colors.inkSecondary
            font: theme.font(11, "regular")
        }
    }
    Repeater {
        model: section.page.rows
        InboxCard {
            required property var modelData
            width: section.width
            row: modelData
        }
    }
    PillButton {
        objectName: "showMore"
        anchors.left: parent.left // anchors mirror on a right-to-left page
        visible: section.page.more > 0
        look: theme.pill("quiet", true)
        reduceMotion: theme.reduceMotion
        text: panel.text("Show more ({count})", {count: section.page.more})
        onClicked: deskApp.showMore()
    }
    // Made only while there is a line, so that nothing empty is announced.
    Loader {
        width: parent.width
        active: section.page.message !== ""
        visible: active
        sourceComponent: ActionOutcomeBanner {
            objectName: "inboxMessage"
            outcome: ({kind: "success", title: section.page.message})
            onDismissed: deskApp.closeMessage()
        }
    }

    SheetPopup {
        id: reportSheet
        showing: section.page.report !== undefined
        // A report on its way keeps its sheet.
        closePolicy: showing && section.page.report.sending ? T.Popup.NoAutoClose : T.Popup.CloseOnEscape
        onDismissed: deskApp.closeReport()
        sheet: DeliveryReportSheet {
            report: section.page.report
            onDismissed: Qt.callLater(reportSheet.close)
        }
    }
}
