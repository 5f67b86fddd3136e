import QtQuick
import "../kit"

// The button of a send to someone nearby: every send says the same while it works and once it ends.
OutcomeButton {
    working: panel.text("Sending…")
    done: panel.text("Sent")
    failed: panel.text("Not sent")
    unsure: panel.text("Not sure")
}
