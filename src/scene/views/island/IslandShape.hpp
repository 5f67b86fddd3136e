#pragma once

#include <QPainterPath>
#include <QRectF>

namespace kobble::scene {

// The island's outline: `width` × `height` hanging from the top centre of its frame, its top edge
// flaring out into the screen's edge, its bottom corners rounding more as it grows below the notch.
struct IslandShape {
    double width = 0;
    double height = 0;
    double notchHeight = 0;

    double cornerRadius() const;
    double flare() const;
    QPainterPath path(QRectF frame) const;
};

} // namespace kobble::scene
