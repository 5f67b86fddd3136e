import QtQuick
import "../helpers"

// A tracker app of the panel: one helper's options (the flights, parcels or services it follows
// among them), under the notice of the web service they depend on.
Column {
    id: tracker

    required property string service
    required property string helper

    spacing: 14

    ServiceNotice { answer: { helpersApp.revision; return helpersApp.notice(tracker.service) } }
    HelperOptionsContent {
        width: tracker.width
        helper: tracker.helper
        inApp: true
    }
}
