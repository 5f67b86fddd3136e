import QtQuick

// A team's crest in its kit colour, its sheen and white outline drawn once per colour and size,
// with the team's code over it. Hidden from screen readers: the scoreboard carries the names.
Item {
    id: crest

    // {code, color}.
    property var team: ({code: "", color: "#808080"})
    property real size: 44

    width: size
    height: size * 1.1
    Accessible.ignored: true

    Image {
        anchors.fill: parent
        source: "image://crests/" + String(crest.team.color).slice(1)
        sourceSize: Qt.size(Math.ceil(crest.width * Screen.devicePixelRatio), Math.ceil(crest.height * Screen.devicePixelRatio))
        smooth: true
    }
    Text {
        objectName: "crestCode"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -0.03 * crest.size
        text: crest.team.code
        textFormat: Text.PlainText
        font: theme.font(0.3 * crest.size, "bold")
        color: "white"
        style: Text.Raised
        styleColor: Qt.rgba(0, 0, 0, 0.45)
    }
}
