#include "scene/views/paper/StarBurst.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kobble::scene {

QPainterPath StarBurst::path(QRectF rect) const {
    QPainterPath star;
    const int n = 2 * std::max(points, 0);
    if (n == 0) return star;
    const QPointF c = rect.center();
    const double outer = std::min(rect.width(), rect.height()) / 2;
    const double inner = ratio * outer;
    for (int i = 0; i < n; ++i) {
        const double angle = 2 * std::numbers::pi * i / n - std::numbers::pi / 2;
        const double r = i % 2 == 0 ? outer : inner;
        const QPointF p(c.x() + r * std::cos(angle), c.y() + r * std::sin(angle));
        if (i == 0) {
            star.moveTo(p);
        } else {
            star.lineTo(p);
        }
    }
    star.closeSubpath();
    return star;
}

} // namespace kobble::scene
