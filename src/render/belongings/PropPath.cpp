/*
 * Turns a piece's shape into a Qt path by visiting the variant, with one overload per alternative;
 * a new kind of shape will not compile until it gets one.
 */
#include "render/belongings/PropPath.hpp"

#include <algorithm>

namespace kobble::render {

namespace {

// Qt calls this corner the top left; here it is the lower left, which holds until the caller flips
// y.
QRectF rectOf(const PropRect& r) { return {r.x, r.y, r.width, r.height}; }

QPainterPath through(const std::vector<Point>& points, bool closed) {
    QPainterPath path;
    if (points.empty()) return path;
    path.moveTo(points.front().x, points.front().y);
    for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(points[i].x, points[i].y);
    if (closed) path.closeSubpath();
    return path;
}

struct ShapePath {
    QPainterPath operator()(const PropPiece::Rect& r) const {
        QPainterPath path;
        // A 10 by 4 box with radius 3 gets corners 3 wide and 2 high; a radius of 0 takes the
        // plain rectangle below.
        const double cx = std::min(r.box.width / 2, r.radius);
        const double cy = std::min(r.box.height / 2, r.radius);
        if (cx > 0 && cy > 0) {
            path.addRoundedRect(rectOf(r.box), cx, cy);
        } else {
            path.addRect(rectOf(r.box));
        }
        return path;
    }
    QPainterPath operator()(const PropPiece::Ellipse& e) const {
        QPainterPath path;
        path.addEllipse(rectOf(e.box));
        return path;
    }
    QPainterPath operator()(const PropPiece::Polygon& p) const { return through(p.points, true); }
    QPainterPath operator()(const PropPiece::Line& l) const { return through(l.points, false); }
};

} // namespace

QPainterPath propPath(const PropPiece::Shape& shape) { return std::visit(ShapePath{}, shape); }

} // namespace kobble::render
