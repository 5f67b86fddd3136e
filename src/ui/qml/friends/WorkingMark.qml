import QtQuick
import "../panel"

// The small turning mark of something under way; it stands still when motion is reduced.
Icon {
    width: 13
    height: 13
    name: "rays"
    Accessible.ignored: true
    RotationAnimation on rotation {
        running: !theme.reduceMotion
        from: 0
        to: 360
        duration: 1000
        loops: Animation.Infinite
    }
}
