#pragma once

#include "content/atlas/AtlasPlaces.hpp"

#include <QImage>
#include <QPointF>
#include <QSizeF>

#include <vector>

namespace kobble::render::atlas {

// One frame of the map's life as the map shows it: a map point p at scale·p − origin in a view
// of `size`, at the life time `t` in seconds.
struct AtlasLifeFrame {
    QSizeF size;
    double scale = 1;
    QPointF origin;
    bool dark = false;
    int detail = 0;
    double t = 0;
    // The places pets holiday at, whose trails run from the home town.
    std::vector<content::atlas::Place> trails;

    bool operator==(const AtlasLifeFrame&) const = default;
};

// The frame on a transparent image of the view's size at `pixelRatio`; a null image when the
// view has no area or is larger than any screen. A scale that is not a positive number draws as 1,
// an origin's coordinate that is not a number as 0.
QImage lifeImage(const AtlasLifeFrame& frame, double pixelRatio);

} // namespace kobble::render::atlas
