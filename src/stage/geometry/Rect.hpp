#pragma once

#include <QPointF>
#include <QRectF>
#include <cmath>

// Stage rectangles are QRectF read with y growing upward: (x, y) is the bottom-left corner.
// Qt's top()/bottom() names assume y down, so the stage reads edges through these instead.
namespace kobble::stage {

inline double minX(const QRectF& r) {
    return r.x();
}
inline double maxX(const QRectF& r) {
    return r.x() + r.width();
}
inline double minY(const QRectF& r) {
    return r.y();
}
inline double maxY(const QRectF& r) {
    return r.y() + r.height();
}
inline double midX(const QRectF& r) {
    return r.x() + r.width() / 2;
}

// Half-open on the far edges, so two displays side by side never both hold a point.
inline bool holds(const QRectF& r, QPointF p) {
    return p.x() >= minX(r) && p.x() < maxX(r) && p.y() >= minY(r) && p.y() < maxY(r);
}

// The length of a vector (a velocity, a move).
inline double length(QPointF v) {
    return std::hypot(v.x(), v.y());
}

} // namespace kobble::stage
