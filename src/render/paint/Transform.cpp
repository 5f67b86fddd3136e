/*
 * Builds a rotation about the origin: 90 degrees gives {0, 1, -1, 0, 0, 0}, up to rounding, taking
 * (1, 0) to (0, 1).
 */
#include "render/paint/Transform.hpp"

#include <cmath>
#include <numbers>

namespace kobble::render {

Transform Transform::rotation(double degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return {cos, sin, -sin, cos, 0, 0};
}

} // namespace kobble::render
