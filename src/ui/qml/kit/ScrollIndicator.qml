import QtQuick

// The sign that `flickable` scrolls: a thin bar along its right edge, as long and as far down as
// the part of its content in view, shown while its content is taller than it. Declared inside the
// flickable, where it moves with the content.
Rectangle {
    required property Flickable flickable

    objectName: "scrollIndicator"
    visible: flickable.contentHeight > flickable.height
    x: flickable.contentX + flickable.width - 6
    y: flickable.contentY + flickable.visibleArea.yPosition * flickable.height
    width: 3
    height: flickable.visibleArea.heightRatio * flickable.height
    radius: 1.5
    color: theme.colors.inkSecondary
    opacity: 0.5
}
