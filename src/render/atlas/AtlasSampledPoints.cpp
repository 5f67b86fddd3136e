/*
 * Flattens a painter path into points by walking its elements and evaluating each line or cubic
 * from the end of the one before.
 */
#include "render/atlas/AtlasSampledPoints.hpp"

#include <algorithm>

namespace kobble::render::atlas {

std::vector<QPointF> sampledPoints(const QPainterPath& path, int n) {
    n = std::max(1, n);
    std::vector<QPointF> points;
    QPointF current;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            current = e;
            points.push_back(current);
        } else if (e.isLineTo()) {
            const QPointF p = e;
            // Starts at j = 1 because the segment's start is already in the list; with n = 2 a
            // line adds its midpoint and its end.
            for (int j = 1; j <= n; ++j) points.push_back(current + (p - current) * (static_cast<double>(j) / n));
            current = p;
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            const QPointF c1 = path.elementAt(i), c2 = path.elementAt(i + 1), p = path.elementAt(i + 2);
            for (int j = 1; j <= n; ++j) {
                const double t = static_cast<double>(j) / n, r = 1 - t;
                points.push_back(r * r * r * current + 3 * r * r * t * c1 + 3 * r * t * t * c2 + t * t * t * p);
            }
            current = p;
            // A cubic takes three elements, two controls and the end; the loop's own step skips
            // the first.
            i += 2;
        }
    }
    return points;
}

} // namespace kobble::render::atlas
