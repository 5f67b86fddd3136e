import QtQuick
import "qrc:/kobble/qml/police"

// Every stage of the chaos meter, rising, one under the other.
Rectangle {
    width: 400
    height: column.height + 32
    color: theme.colors.surface
    Column {
        id: column
        x: 16
        y: 16
        spacing: 10
        Repeater {
            model: 6
            delegate: ChaosMeter {
                required property int index
                objectName: "meter" + index
                meter: police.meter(index, true)
            }
        }
    }
}
