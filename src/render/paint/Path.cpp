/*
 * Builds closed outlines from straight lines and cubic quarter arcs. Both builders start with an
 * empty path and hand it back still empty when an argument is NaN or infinite, so a bad number
 * gives nothing to draw. Points run clockwise on screen, as y grows downwards.
 */
#include "render/paint/Path.hpp"

#include <cmath>
#include <initializer_list>

namespace kobble::render {

namespace {

// Distance of a cubic's control point from the end for a quarter of a circle of radius 1.
constexpr double kappa = 0.5522847498307936;

bool finite(std::initializer_list<double> values) {
    for (double v : values) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

} // namespace

Path Path::roundedRect(double x, double y, double width, double height, double radius) {
    Path path;
    if (!finite({x, y, width, height, radius})) return path;
    // Moving the origin first keeps the covered area the same: x = 10 with width -4 becomes x = 6
    // with width 4.
    if (width < 0) {
        x += width;
        width = -width;
    }
    if (height < 0) {
        y += height;
        height = -height;
    }
    const double r = std::fmin(radius, std::fmin(width / 2, height / 2));
    const double right = x + width;
    const double bottom = y + height;
    if (!(r > 0)) {
        path.moveTo({x, y});
        path.lineTo({right, y});
        path.lineTo({right, bottom});
        path.lineTo({x, bottom});
        path.close();
        return path;
    }
    const double k = r * kappa;
    // Straight sides vanish when the radius takes the whole side (stadium or circle).
    auto side = [&path](Point to) {
        // The last element here is a move or a cubic, so it has a point and its last one is the
        // pen position. A 10 by 10 square at the origin with radius 5 has right - r = x + r = 5,
        // so no top line is added.
        if (path.elements().back().points[path.elements().back().pointCount() - 1] != to) path.lineTo(to);
    };
    path.moveTo({x + r, y});
    side({right - r, y});
    path.cubicTo({right - r + k, y}, {right, y + r - k}, {right, y + r});
    side({right, bottom - r});
    path.cubicTo({right, bottom - r + k}, {right - r + k, bottom}, {right - r, bottom});
    side({x + r, bottom});
    path.cubicTo({x + r - k, bottom}, {x, bottom - r + k}, {x, bottom - r});
    side({x, y + r});
    path.cubicTo({x, y + r - k}, {x + r - k, y}, {x + r, y});
    path.close();
    return path;
}

Path Path::ellipse(double cx, double cy, double rx, double ry) {
    Path path;
    if (!finite({cx, cy, rx, ry})) return path;
    // A negative radius counts as its size; a zero one still gives a closed, flat outline.
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    const double kx = rx * kappa;
    const double ky = ry * kappa;
    path.moveTo({cx + rx, cy});
    path.cubicTo({cx + rx, cy + ky}, {cx + kx, cy + ry}, {cx, cy + ry});
    path.cubicTo({cx - kx, cy + ry}, {cx - rx, cy + ky}, {cx - rx, cy});
    path.cubicTo({cx - rx, cy - ky}, {cx - kx, cy - ry}, {cx, cy - ry});
    path.cubicTo({cx + kx, cy - ry}, {cx + rx, cy - ky}, {cx + rx, cy});
    path.close();
    return path;
}

} // namespace kobble::render
