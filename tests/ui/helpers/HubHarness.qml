import QtQuick
import "qrc:/kobble/qml/helpers"

// The pieces the helpers hub shows: the set-up card, rows of helpers and the delivery screen,
// one under the other.
Rectangle {
    property var outcome: card.outcome
    width: 520
    height: column.height + 32
    color: theme.colors.background
    Column {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 14
        HelperSetupCard { id: card; objectName: "setupCard" }
        Repeater {
            model: ["weather", "batt", "news"]
            delegate: HelperRow {
                required property string modelData
                objectName: "row:" + modelData
                helper: modelData
            }
        }
        HelperDeliverySettings { objectName: "delivery" }
    }
}
