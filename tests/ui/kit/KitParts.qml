import QtQuick
import "qrc:/kobble/qml/kit"

// The view kit's small parts, each fed from a property the test sets.
Rectangle {
    id: parts
    width: 400
    height: 600
    color: theme.colors.surface

    property real trust: 0
    property int contentHeight: 120
    property var outcome: null
    property string failedText: ""

    Column {
        x: 12
        y: 12
        width: 376
        spacing: 12
        SectionTitle { objectName: "sectionTitle"; text: "Helpers" }
        Row {
            spacing: 8
            Chip { objectName: "chip"; text: "A chip with a rather long text on it"; bg: "#DFF5E6"; fg: "#1B5E34" }
        }
        Row {
            spacing: 8
            RelationshipChip { objectName: "besties"; label: "besties" }
            RelationshipChip { objectName: "unknown"; label: "neighbours" }
            RelationshipChip { objectName: "worded"; label: "beef"; words: "Not speaking" }
        }
        TrustMeter { objectName: "trust"; width: parent.width; trust: parts.trust }
        TrustMeter { width: 200; compact: true; trust: 7 }
        CardBox {
            objectName: "card"
            width: parent.width
            padding: 12
            Text { text: "Inside a card"; color: theme.colors.ink; font: theme.font(13, "regular") }
        }
        BoundedScroll {
            objectName: "bounded"
            width: parent.width
            maxHeight: 300
            Rectangle { width: parent.width; height: parts.contentHeight; color: theme.colors.softFill }
        }
        ActionLabel {
            objectName: "actionLabel"
            idle: "Send"
            idleSymbol: "paperplane"
            working: "Sending"
            done: "Sent"
            failed: parts.failedText
            unsure: "Maybe sent"
            outcome: parts.outcome
        }
    }
}
