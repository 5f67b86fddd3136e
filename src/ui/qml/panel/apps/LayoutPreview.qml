import QtQuick

// A miniature of a grid layout: coloured shapes in fixed counts, no real tiles or words.
Item {
    id: preview

    property string layout
    property real unit: 1
    readonly property var tints: ["#B07A45", "#1F6FB3", "#5B8DEF", "#FF9A62", "#2E9E5B", "#E0A100",
                                  "#6E56CF", "#14A39A", "#D6409F", "#0EA5E9", "#5B4BDB"]

    width: 120 * unit
    height: 72 * unit
    clip: true
    Accessible.ignored: true

    component Square: Rectangle {
        property int tone: 0
        property real side: 14
        width: side * preview.unit
        height: width
        radius: 3 * preview.unit
        color: preview.tints[tone % 11]
    }

    // Only the layout shown is made: the chooser shows four previews, and each of the four
    // miniatures is a few dozen shapes.
    Loader {
        anchors.centerIn: parent
        sourceComponent: preview.layout === "rail" ? rail
                       : preview.layout === "tabs" ? tabs
                       : preview.layout === "folders" ? folders
                       : preview.layout === "all" ? all : null
    }

    Component {
        id: rail
        Row {
            objectName: "railMiniature"
            spacing: 6 * preview.unit
            Column {
                spacing: 5 * preview.unit
                Repeater {
                    model: 6
                    Row {
                        required property int index
                        spacing: 3 * preview.unit
                        Rectangle { width: 7 * preview.unit; height: width; radius: width / 2; color: preview.tints[parent.index] }
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: (parent.index === 0 ? 22 : 16) * preview.unit
                            height: 4 * preview.unit
                            radius: height / 2
                            color: theme.colors.line
                        }
                    }
                }
            }
            Grid {
                columns: 3
                spacing: 5 * preview.unit
                Repeater { model: 6; Square { side: 18 } }
            }
        }
    }
    Component {
        id: tabs
        Column {
            objectName: "tabsMiniature"
            spacing: 7 * preview.unit
            Rectangle {
                width: 112 * preview.unit
                height: 13 * preview.unit
                radius: 5 * preview.unit
                color: theme.colors.segmentTrack
                Row {
                    anchors.fill: parent
                    anchors.margins: 2 * preview.unit
                    spacing: 2 * preview.unit
                    Repeater {
                        model: 5
                        Rectangle {
                            required property int index
                            width: (parent.width - 8 * preview.unit) / 5
                            height: parent.height
                            radius: 3 * preview.unit
                            color: index === 0 ? theme.colors.surface : "transparent"
                        }
                    }
                }
            }
            Grid {
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 5
                spacing: 5 * preview.unit
                Repeater { model: 10; Square { required property int index; tone: index; side: 15 } }
            }
        }
    }
    Component {
        id: folders
        Column {
            objectName: "foldersMiniature"
            spacing: 7 * preview.unit
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 5 * preview.unit
                Repeater { model: 5; Square { required property int index; tone: index } }
            }
            Grid {
                columns: 5
                spacing: 5 * preview.unit
                Repeater {
                    model: 10
                    Rectangle {
                        required property int index
                        width: 18 * preview.unit
                        height: width
                        radius: 5 * preview.unit
                        color: theme.colors.segmentTrack
                        Grid {
                            anchors.centerIn: parent
                            columns: 2
                            spacing: 2 * preview.unit
                            Repeater {
                                model: 4
                                Rectangle {
                                    width: 6 * preview.unit
                                    height: width
                                    radius: 1.5 * preview.unit
                                    color: preview.tints[parent.parent.index % 11]
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    Component {
        id: all
        Grid {
            objectName: "allMiniature"
            columns: 5
            columnSpacing: 6 * preview.unit
            rowSpacing: 5 * preview.unit
            Repeater {
                model: 15
                Column {
                    required property int index
                    spacing: 2 * preview.unit
                    Square { tone: parent.index }
                    Rectangle { width: 12 * preview.unit; height: 4 * preview.unit; radius: height / 2; color: theme.colors.line }
                }
            }
        }
    }
}
