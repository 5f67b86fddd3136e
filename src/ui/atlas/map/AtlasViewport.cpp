/*
 * Does the arithmetic of zooming and panning over a map that fills its view at scale 1. The pan is
 * the view's top left corner within the scaled map, from 0 to (scale - 1) times the side; with
 * none set, the map is centred. The methods that change it start from `effectivePan`, so they work
 * from what is on screen.
 */
#include "ui/atlas/map/AtlasViewport.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>

namespace kobble::ui::atlas {
namespace {

// Must stay ascending: `step` takes the first match from either end.
constexpr std::array kStops{1.0, 1.7, 2.6, 3.4};
// A scale this close to a stop counts as on it, so a step always moves on.
constexpr double kStopSlack = 0.05;

// Within 0 to `most`; a value that is not a number becomes 0.
double within(double value, double most) {
    // Written as a negation so that a value that is not a number fails it too.
    if (!(value > 0)) return 0;
    return std::min(value, std::max(0.0, most));
}

QPointF clamped(QPointF pan, double scale, QSizeF size) {
    return {within(pan.x(), (scale - 1) * size.width()), within(pan.y(), (scale - 1) * size.height())};
}

} // namespace

QPointF AtlasViewport::effectivePan(QSizeF size) const {
    const QPointF start = pan.value_or(QPointF((scale - 1) * size.width() / 2, (scale - 1) * size.height() / 2));
    return clamped(start, scale, size);
}

QPointF AtlasViewport::project(content::atlas::MapPoint point, QSizeF size) const {
    // At scale 2 in a centred view 800 wide, 0.5 gives 800 - 400 = 400, the middle.
    return QPointF(scale * point.x * size.width(), scale * point.y * size.height()) - effectivePan(size);
}

void AtlasViewport::resize(QSizeF size) {
    // An empty size is ignored, so the last usable layout remains to convert the pan from.
    if (!(size.width() > 0) || !(size.height() > 0)) return;
    if (layoutSize && layoutSize->width() > 0 && layoutSize->height() > 0) {
        const QPointF old = effectivePan(*layoutSize);
        pan = clamped({old.x() / layoutSize->width() * size.width(), old.y() / layoutSize->height() * size.height()},
                      scale, size);
    }
    layoutSize = size;
}

void AtlasViewport::move(QPointF delta, QSizeF size) { pan = clamped(effectivePan(size) + delta, scale, size); }

void AtlasViewport::zoom(double target, QPointF anchor, QSizeF size) {
    const double next = std::isnan(target) ? scale : std::clamp(target, minScale, maxScale);
    // Keeps the map point under the anchor in place, as far as the edges allow. From scale 1 to 2
    // with anchor 200 and pan 0, the pan becomes 200 / 1 * 2 - 200 = 200. The old scale is needed
    // here, so it is replaced afterwards.
    pan = clamped((effectivePan(size) + anchor) / scale * next - anchor, next, size);
    scale = next;
}

// From 1.68 a step in skips 1.7, which is within the slack, and gives 2.6. A direction of 0 counts
// as a step out.
double AtlasViewport::step(int direction) const {
    if (direction > 0) {
        const auto* stop = std::ranges::find_if(kStops, [&](double s) { return s > scale + kStopSlack; });
        return stop == kStops.end() ? maxScale : *stop;
    }
    const auto stop = std::ranges::find_if(kStops | std::views::reverse, [&](double s) { return s < scale - kStopSlack; });
    return stop == std::ranges::end(kStops | std::views::reverse) ? minScale : *stop;
}

// The stops 1, 1.7 and 2.6 give 0, 1 and 2; a scale of exactly 1.35 or 2.1 belongs to the higher
// level.
int detailForScale(double scale) {
    if (scale < 1.35) return 0;
    return scale < 2.1 ? 1 : 2;
}

} // namespace kobble::ui::atlas
