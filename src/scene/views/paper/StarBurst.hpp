#pragma once

#include "scene/views/kit/ShapeView.hpp"

namespace kobble::scene {

// A star of `points` tips filling the largest square centred in its frame, tip 0 straight above
// the centre and the rest clockwise; the notches lie at `ratio` of the tips' radius. No points: no
// outline.
struct StarBurst {
    int points = 10;
    double ratio = 0.74;

    QPainterPath path(QRectF rect) const;
    ShapeOutline outline() const {
        return [star = *this](QSizeF size) { return star.path({{0, 0}, size}); };
    }
};

} // namespace kobble::scene
