import QtQuick
import Kobble.Enums
import "../kit"
import "../panel"
import ".."

// One backup on its rounded card: where it is, its date and size, and "Restore…".
Rectangle {
    id: row

    required property var backup
    property bool disabled: false
    signal restore()

    objectName: "backup-" + backup.index
    height: 56
    radius: 14
    color: theme.colors.softFill

    Row {
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12
        Icon {
            objectName: "where"
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            name: row.backup.inCloud ? "cloud" : "externaldrive"
            color: theme.colors.inkSecondary
            Accessible.role: Role.Graphic
            Accessible.name: row.backup.inCloud ? recoveryModel.text("In the cloud folder") : recoveryModel.text("On this computer")
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Text {
                text: row.backup.inCloud ? recoveryModel.text("{date} · cloud folder", {"date": row.backup.date}) : row.backup.date
                textFormat: Text.PlainText
                font: theme.font(14, "regular")
                color: theme.colors.ink
            }
            Text { text: row.backup.size; textFormat: Text.PlainText; font: theme.font(12, "regular"); color: theme.colors.inkSecondary }
        }
    }
    PillButton {
        objectName: "restore"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        enabled: !row.disabled
        look: theme.pill("outlined", true)
        reduceMotion: theme.reduceMotion
        text: recoveryModel.text("Restore…")
        Accessible.description: row.backup.date
        onClicked: row.restore()
    }
}
