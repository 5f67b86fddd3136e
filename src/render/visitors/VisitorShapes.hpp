#pragma once

#include <QPainterPath>
#include <QRectF>

// The outlines the visitors window's pictures are drawn from; y grows downwards.
namespace kobble::render::visitors {

// A hill whose base lies `height` of the rect's height above its bottom; its top curve swings by
// `bulge` of the height, and `phase` (a fraction of half a turn) sets where it meets the sides.
struct Hill {
    double height = 0;
    double bulge = 0;
    double phase = 0;
    QPainterPath path(const QRectF& rect) const;
};

// A food bowl: a flat rim three points below the top, curving in to a narrow foot.
QPainterPath bowl(const QRectF& rect);
// One curtain panel: straight on the left, its edge sweeping from the top right corner to 70 % of
// the width at the bottom.
QPainterPath curtain(const QRectF& rect);
// The stage floor: the rect itself, or with `seams` only the lines between its planks.
QPainterPath planks(const QRectF& rect, bool seams);

} // namespace kobble::render::visitors
