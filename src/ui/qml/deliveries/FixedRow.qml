import QtQuick

// The arrival or the departure of a delivery: its symbol, its name, its picker and its time.
Item {
    id: fixed

    property string symbol
    property string name
    property var pick: ({title: "", options: []})
    property string seconds
    property string menuName
    signal chosen(var value)

    implicitHeight: 48

    Row {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: 10
        Rectangle {
            width: 24; height: 24; radius: 12
            anchors.verticalCenter: parent.verticalCenter
            color: theme.colors.softFill
            Accessible.ignored: true
            Text { anchors.centerIn: parent; text: fixed.symbol; textFormat: Text.PlainText; font: theme.font(12, "regular"); color: theme.colors.inkSecondary }
        }
        Text { width: 64; anchors.verticalCenter: parent.verticalCenter; horizontalAlignment: Text.AlignLeft; text: fixed.name; textFormat: Text.PlainText; font: theme.font(13, "regular"); color: theme.colors.inkSecondary }
        DeskMenu {
            objectName: fixed.menuName
            anchors.verticalCenter: parent.verticalCenter
            title: fixed.pick.title
            options: fixed.pick.options
            accessibleName: fixed.name
            onChosen: value => fixed.chosen(value)
        }
    }
    Text {
        objectName: fixed.menuName + "Seconds"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: fixed.seconds
        textFormat: Text.PlainText
        font: theme.font(12, "regular")
        color: theme.colors.inkSecondary
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: theme.colors.line }
}
