import QtQuick

// A team's round badge: its code in the club's colours where they are known, else in the theme's
// fills, the user's own team emphasised. Hidden from screen readers: its row speaks the names.
Rectangle {
    id: badge

    // {code, name, highlighted, and disc, ring, letters for a club the palette knows}.
    property var team: ({code: "", highlighted: false})
    property real size: 34

    readonly property bool known: team.disc !== undefined
    readonly property bool highlighted: team.highlighted === true

    width: size
    height: size
    radius: size / 2
    color: known ? team.disc : highlighted ? theme.colors.selectedFill : theme.colors.softFill
    border.width: highlighted ? 2.5 : 2
    border.color: known ? team.ring : highlighted ? theme.colors.primary : theme.colors.line
    Accessible.ignored: true

    Text {
        objectName: "badgeCode"
        anchors.centerIn: parent
        text: badge.team.code
        textFormat: Text.PlainText
        font: theme.font(0.3 * badge.size, "bold")
        color: badge.known ? badge.team.letters : theme.colors.ink
    }
}
