/*
 * Works out the tray panel's height and place from plain rectangles and points, keeping no state.
 * The edge from anchorEdge decides both the room available() measures and whether placed() hangs
 * the panel down or stands it up.
 */
#include "ui/panel/PanelSize.hpp"

#include <algorithm>
#include <cstdlib>

namespace kobble::ui {

int PanelSize::available(std::optional<QRect> free, int anchorY) {
    if (!free) return withoutScreen;
    // Hanging below a top panel the room is downward; standing on a bottom one it is upward.
    const bool hangs = anchorY <= free->center().y();
    // QRect's bottom() is the last row inside, hence the + 1: with rows 40 to 1079 and an anchor
    // at 40, the room is 1040, and 1012 after the margin.
    const int room = hangs ? free->bottom() + 1 - anchorY : anchorY - free->top();
    return std::max(std::min(room - margin, tallest), lowest);
}

int PanelSize::opening(int available, std::optional<int> homeHeight) {
    if (!homeHeight) return available;
    return std::min(available, std::max(*homeHeight, lowestHome));
}

int PanelSize::anchorEdge(const QRect& free, std::optional<QPoint> click) {
    if (click && click->y() > free.center().y()) return free.bottom() + 1;
    return free.top();
}

QRect PanelSize::placed(const QRect& free, std::optional<QPoint> click, int height) {
    const int edge = anchorEdge(free, click);
    const int left = click ? click->x() - width / 2 : free.right() + 1 - width;
    // The inner max keeps the bounds in order when the area is narrower than the panel, as
    // std::clamp requires.
    const int x = std::clamp(left, free.left(), std::max(free.left(), free.right() + 1 - width));
    const int y = edge == free.top() ? free.top() : edge - height;
    return QRect(x, y, width, height);
}

std::optional<int> PanelSize::resized(int current, int requested, int available) {
    const int wanted = std::min(std::max(requested, lowest), available);
    if (std::abs(wanted - current) <= 1) return std::nullopt;
    return wanted;
}

} // namespace kobble::ui
