#pragma once

#include "render/paint/Path.hpp"
#include "render/paint/SVGRecorder.hpp"

#include <initializer_list>
#include <string>

namespace kobble::render::sidepaths {

// Path text of the closed polygon through `points`, coordinates snapped to hundredths.
inline std::string polygon(std::initializer_list<Point> points) {
    Path path;
    bool first = true;
    for (const Point point : points) {
        first ? path.moveTo(point) : path.lineTo(point);
        first = false;
    }
    path.close();
    return SVGRecorder::d(path);
}

// Maps head-relative measures to art units: (u, v) is (x + u·r, y + v·r).
struct HeadFrame {
    Point at;
    double r;

    constexpr Point operator()(double u, double v) const { return {at.x + u * r, at.y + v * r}; }
};

} // namespace kobble::render::sidepaths
