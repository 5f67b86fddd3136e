import QtQuick
import "../apps"
import "../panel"

// The top of a place card: the place's symbol large on its colour, with the first three pets of
// the household holidaying there. A painted close-up of the place can take its ground's place.
Rectangle {
    id: preview

    required property var info
    readonly property var there: (info.vacationers || []).slice(0, 3)

    objectName: "destinationPreview"
    height: 124
    radius: 12
    clip: true
    color: Qt.rgba(Qt.color(info.tint || "#9AA0A8").r, Qt.color(info.tint || "#9AA0A8").g,
                   Qt.color(info.tint || "#9AA0A8").b, theme.dark ? 0.3 : 0.55)
    Accessible.role: Accessible.Graphic
    Accessible.name: info.name || ""

    Icon {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: preview.there.length > 0 ? -14 : 0
        width: 56
        height: 56
        name: preview.info.symbol || ""
        color: "white"
    }
    Row {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
        Repeater {
            model: preview.there
            Avatar {
                required property var modelData
                pet: modelData.id
                revision: atlas.revision
                size: 38
                Accessible.name: modelData.spoken
            }
        }
    }
}
