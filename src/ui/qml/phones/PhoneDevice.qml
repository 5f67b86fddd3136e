import QtQuick
import Kobble.Enums
import ".."
import "../panel"

// The drawn phone: its body and, inside, the screen: wallpaper, status bar, the home screen or
// the open app, the home bar, the recent apps, the banner and the camera pill on top.
Item {
    id: device

    // PhonesModel.window()
    property var state
    readonly property bool homeShows: state.app === ""
    readonly property bool reduceMotion: theme.reduceMotion
    readonly property color barInk: homeShows ? "white" : theme.colors.ink

    width: 340
    height: 660
    Accessible.role: Role.Grouping
    Accessible.name: state.pet.label

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 6
        anchors.bottomMargin: -6
        radius: 46
        color: Qt.rgba(0, 0, 0, 0.25)
        opacity: 0.6
    }

    Rectangle {
        id: screen
        objectName: "phoneScreen"
        x: 10
        y: 10
        width: 320
        height: 640
        radius: 38
        clip: true
        color: theme.colors.surface

        PhoneWallpaper {
            objectName: "wallpaper"
            anchors.fill: parent
            visible: device.homeShows
            look: { phones.revision; return device.homeShows ? phones.home().wallpaper : undefined }
        }

        Item {
            id: statusBar
            width: parent.width
            height: 22 + 14 + 8
            Accessible.ignored: true
            Text {
                objectName: "statusClock"
                anchors.left: parent.left
                anchors.leftMargin: 26
                y: 14
                text: { phones.revision; return phones.clock() }
                textFormat: Text.PlainText
                color: device.barInk
                font: theme.font(13, "semibold")
            }
            Row {
                objectName: "statusIcons"
                anchors.right: parent.right
                anchors.rightMargin: 26
                y: 16
                spacing: 5
                Repeater {
                    model: ["cellularbars", "wifi", "battery.75percent"]
                    Icon { required property string modelData; width: 14; height: 14; name: modelData; color: device.barInk }
                }
            }
        }

        Item {
            id: middle
            anchors.top: statusBar.bottom
            anchors.bottom: homeBar.top
            width: parent.width

            PhoneHome {
                objectName: "homeScreen"
                width: parent.width
                visible: opacity > 0
                opacity: device.homeShows ? 1 : 0
                x: device.homeShows || device.reduceMotion ? 0 : -width
                screen: { phones.revision; return device.homeShows ? phones.home() : ({clock: "", owner: "", caption: "", glance: null, grid: []}) }
                Behavior on x { enabled: !device.reduceMotion; NumberAnimation { duration: 200; easing.type: Easing.OutQuad } }
                Behavior on opacity { enabled: !device.reduceMotion; NumberAnimation { duration: 200; easing.type: Easing.OutQuad } }
            }
            AppScreen {
                objectName: "appScreen"
                width: parent.width
                height: parent.height
                visible: !device.homeShows
                // Comes in from the trailing edge; at once under reduced motion.
                x: visible || device.reduceMotion ? 0 : width
                Behavior on x { enabled: !device.reduceMotion; NumberAnimation { duration: 200; easing.type: Easing.OutQuad } }
                screen: { phones.revision; return device.homeShows ? ({app: "", title: "", symbol: "", bottom: "transparent", note: "", back: false}) : phones.appScreen() }
            }
        }

        Item {
            id: homeBar
            objectName: "homeBar"
            anchors.bottom: parent.bottom
            width: parent.width
            height: 29
            Accessible.role: Role.Button
            Accessible.name: phones.text(device.homeShows ? "Home" : "Back")
            Rectangle {
                anchors.centerIn: parent
                width: 110
                height: 5
                radius: 2.5
                color: Qt.alpha(device.homeShows ? "white" : theme.colors.ink, 0.7)
            }
            MouseArea { anchors.fill: parent; onClicked: phones.homeBar() }
        }

        Rectangle {
            objectName: "recentsSwitcher"
            anchors.fill: parent
            visible: opacity > 0
            opacity: device.state.showRecents ? 1 : 0
            radius: 38
            color: Qt.rgba(0, 0, 0, 0.55)
            Behavior on opacity { enabled: !device.reduceMotion; NumberAnimation { duration: 200; easing.type: Easing.OutQuad } }
            MouseArea { anchors.fill: parent; onClicked: phones.toggleRecents() }

            Column {
                y: 70
                width: parent.width
                spacing: 14
                Text {
                    objectName: "noRecents"
                    visible: device.state.recents.length === 0
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: phones.text("No recent apps")
                    textFormat: Text.PlainText
                    color: Qt.rgba(1, 1, 1, 0.9)
                    font: theme.font(15, "medium")
                }
                Flickable {
                    visible: device.state.recents.length > 0
                    width: parent.width
                    height: Math.min(330, cards.implicitHeight)
                    contentHeight: cards.implicitHeight
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    Column {
                        id: cards
                        x: 18
                        width: parent.width - 36
                        spacing: 10
                        Repeater {
                            model: device.state.recents
                            Rectangle {
                                id: card
                                required property var modelData
                                objectName: "recent:" + modelData.app
                                width: parent.width
                                height: 64
                                radius: 16
                                color: theme.colors.surface
                                Accessible.role: Role.Button
                                Accessible.name: modelData.openLabel
                                AppTile { anchors.left: parent.left; anchors.leftMargin: 12; anchors.verticalCenter: parent.verticalCenter; width: 40; height: 40; radius: 11; app: card.modelData; symbolSize: 18 }
                                Text { anchors.left: parent.left; anchors.leftMargin: 64; anchors.verticalCenter: parent.verticalCenter; text: card.modelData.title; textFormat: Text.PlainText; color: theme.colors.ink; font: theme.font(16, "semibold") }
                                Icon { anchors.right: parent.right; anchors.rightMargin: 12; anchors.verticalCenter: parent.verticalCenter; width: 12; height: 12; name: theme.rightToLeft ? "chevron.left" : "chevron.right"; color: theme.colors.inkSecondary }
                                MouseArea { anchors.fill: parent; onClicked: phones.open(card.modelData.app) }
                            }
                        }
                    }
                }
                PillButton {
                    objectName: "clearRecents"
                    visible: device.state.recents.length > 0
                    anchors.horizontalCenter: parent.horizontalCenter
                    reduceMotion: device.reduceMotion
                    look: theme.pill("outlined", true)
                    text: phones.text("Clear all")
                    onClicked: phones.clearRecents()
                }
            }
        }

        Item {
            id: banner
            objectName: "banner"
            readonly property bool shows: device.state.banner !== undefined && device.state.banner !== null
            // The event stays drawn while the card leaves.
            property var event: ({title: "", text: "", when: "", tile: null, label: ""})
            onShowsChanged: if (shows) event = device.state.banner
            Connections { target: device; function onStateChanged() { if (banner.shows) banner.event = device.state.banner } }
            x: 12
            y: shows || device.reduceMotion ? 40 : -height
            width: parent.width - 24
            height: bannerCard.implicitHeight + 20
            visible: opacity > 0
            opacity: shows ? 1 : 0
            Behavior on y { enabled: !device.reduceMotion; NumberAnimation { duration: 200; easing.type: Easing.OutQuad } }
            Behavior on opacity { enabled: !device.reduceMotion; NumberAnimation { duration: 200; easing.type: Easing.OutQuad } }
            Accessible.role: Role.Button
            Accessible.name: event.label
            Rectangle {
                anchors.fill: parent
                anchors.topMargin: 3
                anchors.bottomMargin: -3
                radius: 16
                color: Qt.rgba(0, 0, 0, 0.2)
            }
            // No portable blur behind a window on X11: a translucent fill stands for the material.
            Rectangle { anchors.fill: parent; radius: 16; color: Qt.alpha(theme.colors.surface, 0.92) }
            EventCard {
                id: bannerCard
                x: 10
                y: 10
                width: parent.width - 20
                event: banner.event
                titleColor: theme.colors.ink
                textColor: theme.colors.inkSecondary
            }
            MouseArea { anchors.fill: parent; enabled: banner.shows; onClicked: phones.bannerClicked() }
        }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            width: 84
            height: 24
            radius: 12
            color: "black"
        }
    }

    // The body drawn over the screen's edge, so that its corners stay round: a clip is square.
    Rectangle {
        anchors.fill: parent
        radius: 46
        color: "transparent"
        border.color: "#1B1820"
        border.width: 10
    }
    Rectangle {
        anchors.fill: parent
        radius: 46
        color: "transparent"
        border.color: "#4A4552"
        border.width: 2
    }
}
