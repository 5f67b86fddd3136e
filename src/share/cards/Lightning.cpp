#include "share/cards/Lightning.hpp"

#include <array>
#include <utility>

namespace kobble::share {

QPainterPath Lightning::path(const QRectF& rect) {
    // Drawn on a grid of 18 by 40.
    const double u = rect.width() / 18;
    const double v = rect.height() / 40;
    const auto at = [&](double x, double y) { return QPointF(rect.left() + x * u, rect.top() + y * v); };
    QPainterPath bolt(at(11, 1));
    constexpr std::array<std::pair<int, int>, 5> corners{{{3, 20}, {10, 20}, {6, 39}, {16, 15}, {9, 15}}};
    for (const auto& [x, y] : corners)
        bolt.lineTo(at(x, y));
    bolt.closeSubpath();
    return bolt;
}

} // namespace kobble::share
