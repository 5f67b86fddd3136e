#include "scene/views/banners/ClothBanner.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::scene {

namespace {
constexpr int edgeSteps = 24;
} // namespace

double ClothBanner::ripple(QRectF frame, double x) const {
    const double u = (x - frame.left()) / std::max(frame.width(), 1.0);
    return (4 * u + 1) * std::sin(phase - 7 * u);
}

QPainterPath ClothBanner::path(QRectF frame) const {
    const QRectF r = frame.adjusted(inset, inset, -inset, -inset);
    const auto at = [&](int k) { return r.left() + k * (r.right() - r.left()) / edgeSteps; };
    QPainterPath path;
    path.moveTo(r.left(), r.top() + ripple(frame, r.left()));
    for (int k = 1; k <= edgeSteps; ++k) path.lineTo(at(k), r.top() + ripple(frame, at(k)));
    const double notch = std::max(r.left(), r.right() - tail + 0.6 * inset);
    path.lineTo(notch, r.center().y() + ripple(frame, notch));
    path.lineTo(r.right(), r.bottom() + ripple(frame, r.right()));
    for (int k = edgeSteps - 1; k >= 0; --k) path.lineTo(at(k), r.bottom() + ripple(frame, at(k)));
    path.closeSubpath();
    return path;
}

std::vector<std::pair<double, QColor>> bannerFolds(double phase) {
    std::vector<std::pair<double, QColor>> stops;
    for (int k = 0; k <= 6; ++k) {
        const double f = k / 6.0;
        const double opacity = (0.5 * std::sin(phase - 9 * f) + 0.5) * 0.07 * f;
        stops.emplace_back(f, QColor::fromRgbF(0, 0, 0, static_cast<float>(opacity)));
    }
    return stops;
}

} // namespace kobble::scene
