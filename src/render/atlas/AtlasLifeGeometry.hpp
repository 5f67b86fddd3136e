#pragma once

#include "render/atlas/AtlasPainter.hpp"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <vector>

namespace kobble::render::atlas {

// A sparkle on the sea, in map fractions, lit once per turn of its sine.
struct AtlasGlint {
    double x, y;
    double phase; // radians
    double speed; // radians a second
};

// The tables the life painters share, made once per process.
struct AtlasLifeGeometry {
    // At most 34, all well out at sea, the same on every run.
    static const std::vector<AtlasGlint>& glints();
    // Each landmass's closed outline in map fractions, in the atlas's order.
    static const std::vector<QPainterPath>& coasts();
};

// Whether an element shows: the part of the map on screen, grown by `margin`, holds its anchor or
// meets its bounds. What does not show is not drawn at all.
inline bool nearView(const AtlasPainter& p, QPointF anchor, double margin) {
    return p.visible.adjusted(-margin, -margin, margin, margin).contains(anchor);
}
inline bool nearView(const AtlasPainter& p, QRectF bounds, double margin) {
    return p.visible.intersects(bounds.adjusted(-margin, -margin, margin, margin));
}

// The point at p (0 to 1) along the quadratic curve from s to e drawn toward c.
inline QPointF alongCurve(QPointF s, QPointF c, QPointF e, double p) {
    return (1 - p) * (1 - p) * s + 2 * (1 - p) * p * c + p * p * e;
}

// The part of v above its floor.
double frac(double v);

} // namespace kobble::render::atlas
