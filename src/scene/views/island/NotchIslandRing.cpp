/*
 * Builds a ring from two stroked shapes in one frame: the faint full circle is the content and the
 * coloured arc lies over it, its share fixed at construction.
 */
#include "scene/views/island/NotchIslandRing.hpp"

#include "scene/views/kit/ShapeView.hpp"
#include "scene/views/prompts/RareBadgeView.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::scene {

double NotchIslandRing::shown(double progress) {
    // NaN has to leave before the clamp: it compares false with everything, so std::min and
    // std::max would hand it on.
    if (std::isnan(progress)) return 0.001;
    return std::max(std::min(progress, 1.0), 0.001);
}

NotchIslandRing::NotchIslandRing(double progress, QColor colour)
    : Layered(ShapeView::make(shapes::circle(), {.stroke = QColor(255, 255, 255, 56), .lineWidth = 2.5,
                                                 .strokeInside = false})) {
    const double share = shown(progress);
    over(ShapeView::make([share](QSizeF size) { return RareBadgeView::ring(share, size); },
                         {.stroke = colour, .lineWidth = 2.5, .strokeInside = false, .cap = Qt::RoundCap}));
}

} // namespace kobble::scene
