import QtQuick
import ".."

// A home card's row: a symbol that only decorates, a title with an optional detail under it, and
// the card's buttons at the trailing end. Texts wrap rather than being cut short.
Item {
    id: cardRow

    property string symbol
    property color symbolColor: theme.colors.primary
    property string title
    property real titleSize: 13
    property string titleWeight: "semibold"
    property string detail
    default property alias trailing: buttons.data

    readonly property real lead: symbol !== "" ? 26 : 0

    implicitHeight: Math.max(texts.implicitHeight, buttons.implicitHeight)
    height: implicitHeight

    // Anchored, not placed, so that a right-to-left page mirrors the row.
    Icon {
        visible: cardRow.symbol !== ""
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        name: cardRow.symbol
        color: cardRow.symbolColor
        Accessible.ignored: true
    }
    Column {
        id: texts
        anchors.left: parent.left
        anchors.leftMargin: cardRow.lead
        anchors.verticalCenter: parent.verticalCenter
        width: cardRow.width - cardRow.lead - buttons.implicitWidth - 10
        spacing: 2
        CardText { width: parent.width; text: cardRow.title; size: cardRow.titleSize; weight: cardRow.titleWeight }
        CardText { width: parent.width; visible: cardRow.detail !== ""; text: cardRow.detail; size: 12; secondary: true }
    }
    Row {
        id: buttons
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
    }
}
