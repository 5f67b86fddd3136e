#include "scene/views/island/IslandShape.hpp"

#include <algorithm>

namespace kobble::scene {

double IslandShape::cornerRadius() const {
    const double growth = (height - notchHeight) / 24;
    const double r = growth < 1 ? 9 + 13 * std::max(growth, 0.0) : 22;
    return std::min({r, height / 2, width / 4});
}

double IslandShape::flare() const { return std::min(height / 4, 6.0); }

QPainterPath IslandShape::path(QRectF frame) const {
    const double left = frame.center().x() - width / 2;
    const double right = frame.center().x() + width / 2;
    const double top = frame.top();
    const double bottom = top + height;
    const double r = cornerRadius();
    const double f = flare();
    QPainterPath path;
    path.moveTo(left - f, top);
    path.lineTo(right + f, top);
    path.quadTo(right, top, right, top + f);
    path.lineTo(right, bottom - r);
    path.quadTo(right, bottom, right - r, bottom);
    path.lineTo(left + r, bottom);
    path.quadTo(left, bottom, left, bottom - r);
    path.lineTo(left, top + f);
    path.quadTo(left, top, left - f, top);
    path.closeSubpath();
    return path;
}

} // namespace kobble::scene
