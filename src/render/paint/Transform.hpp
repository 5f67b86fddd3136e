#pragma once

#include "render/paint/Point.hpp"

namespace kobble::render {

// An affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
//
// `then(other)` applies this transform first and `other` after it. The builders `translated`,
// `rotated` and `scaled` prepend their step, so a chain reads outermost first:
// `Transform::translation(60, 110).rotated(15).translated(-60, -110)` turns by 15° about (60, 110).
struct Transform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static constexpr Transform identity() { return {}; }
    static constexpr Transform translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static constexpr Transform scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Degrees; a positive angle turns clockwise on screen (y grows downwards).
    static Transform rotation(double degrees);

    // This transform applied first, then `outer`.
    constexpr Transform then(const Transform& outer) const {
        return {a * outer.a + b * outer.c,
                a * outer.b + b * outer.d,
                c * outer.a + d * outer.c,
                c * outer.b + d * outer.d,
                tx * outer.a + ty * outer.c + outer.tx,
                tx * outer.b + ty * outer.d + outer.ty};
    }
    constexpr Transform translated(double x, double y) const { return translation(x, y).then(*this); }
    constexpr Transform scaled(double sx, double sy) const { return scaling(sx, sy).then(*this); }
    Transform rotated(double degrees) const { return rotation(degrees).then(*this); }

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr bool isIdentity() const { return *this == Transform{}; }

    friend constexpr bool operator==(const Transform&, const Transform&) = default;
};

} // namespace kobble::render
