import QtQuick
import "../panel"

// The picture behind the home screen: the mood's gradient, its stars, weather and confetti at
// places that never move, and the owner sitting in front of its two closest friends.
Item {
    id: wallpaper

    // {colours, marks: [{symbol, x, y, size, colour}], friends: [id], owner, mood}
    property var look

    Accessible.ignored: true

    // Two colours top to bottom, or three with the night's at the bottom.
    readonly property var colours: look ? look.colours : ["transparent", "transparent"]
    readonly property bool three: colours.length > 2

    Rectangle {
        anchors.fill: parent
        radius: 38
        gradient: Gradient {
            GradientStop { position: 0; color: wallpaper.colours[0] }
            GradientStop { position: wallpaper.three ? 0.5 : 1; color: wallpaper.colours[1] }
            GradientStop { position: 1; color: wallpaper.colours[wallpaper.three ? 2 : 1] }
        }
    }

    Repeater {
        model: wallpaper.look ? wallpaper.look.marks : []
        Icon {
            required property var modelData
            x: modelData.x * wallpaper.width - width / 2
            y: modelData.y * wallpaper.height - height / 2
            width: modelData.size
            height: modelData.size
            name: modelData.symbol
            color: modelData.colour
        }
    }

    Item {
        objectName: "wallpaperPortraits"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 26
        width: 165
        height: 165
        Repeater {
            model: wallpaper.look ? wallpaper.look.friends.slice(0, 2) : []
            PhonePicture {
                required property string modelData
                required property int index
                path: "wallpaper/" + modelData + "/happy"
                size: 120
                x: (parent.width - width) / 2 + (index === 0 ? -88 : 88)
                y: parent.height - height + 6
                rotation: index === 0 ? -6 : 6
            }
        }
        PhonePicture {
            objectName: "ownerPortrait"
            path: wallpaper.look ? "wallpaper/" + wallpaper.look.owner + "/" + wallpaper.look.mood : ""
            size: 165
        }
    }
}
