#pragma once

namespace kobble::render {

// A point or vector in art-space units (x to the right, y downwards).
struct Point {
    double x = 0;
    double y = 0;

    friend constexpr bool operator==(const Point&, const Point&) = default;
};

} // namespace kobble::render
