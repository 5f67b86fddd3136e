#pragma once

#include <QPointF>
#include <Qt>

#include <cstdint>

class QMimeData;

namespace kobble::platform {

// What happens inside one overlay window: the mouse within its input region, and the drags of
// other programs over it (window coordinates).
class OverlayInput {
public:
    virtual ~OverlayInput() = default;

    // Every press, move and release inside the window first tells where the pointer is (the
    // desktop's pixels) and which buttons are down. `time` is the event's own, the X server's
    // milliseconds.
    virtual void seen(QPointF at, Qt::MouseButtons buttons) = 0;
    virtual void pressed(int clickCount, std::uint32_t time) = 0;
    virtual void dragged(std::uint32_t time) = 0;
    virtual void released(std::uint32_t time) = 0;
    virtual void rightPressed() = 0;

    // Whether a drag at `point` lies on a drop target; a point off the window once the drag has gone.
    virtual bool dragOver(QPointF point) = 0;
    // The drop at `point`: whether it was taken.
    virtual bool dropped(QPointF point, const QMimeData& data) = 0;
};

} // namespace kobble::platform
