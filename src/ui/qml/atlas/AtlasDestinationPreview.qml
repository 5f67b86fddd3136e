import QtQuick
import Kobble.Enums
import Kobble.Atlas 1.0
import "../apps"
import "../panel"

// The top of a place card: a painted close-up of the place on its region's ground, with the first
// three pets of the household holidaying there.
Rectangle {
    id: preview

    required property var info
    readonly property var there: (info.vacationers || []).slice(0, 3)

    objectName: "destinationPreview"
    height: 124
    radius: 12
    clip: true
    color: "transparent"
    Accessible.role: Role.Graphic
    Accessible.name: info.name || ""

    AtlasPlacePreview {
        objectName: "destinationPainting"
        anchors.fill: parent
        place: preview.info.id || ""
        radius: preview.radius
        dark: theme.dark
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
