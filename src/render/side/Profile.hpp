#pragma once

#include "core/Kind.hpp"

namespace kobble::render {

// The side-view body measures of one kind, in art units. The side view faces right; the body
// reaches from cx − rx (rump) to cx + rx (chest).
struct Profile {
    double cx = 0;     // body centre x
    double cy = 0;     // body centre y at rest
    double rx = 0;     // body half-length
    double ry = 0;     // body half-height
    double headR = 0;  // head radius
    double headDX = 0; // extra x offset of the head centre
    double headDY = 0; // extra y offset of the head centre
    double legW = 0;   // leg width
    double legX = 0;   // distance of the legs from the body centre, as a fraction of rx

    // The row of `kind`.
    static Profile of(core::Kind kind);
    // This profile with the body half-length multiplied by `stretch`.
    constexpr Profile stretched(double stretch) const {
        Profile p = *this;
        p.rx *= stretch;
        return p;
    }

    // The resting length of a front leg: from the hip line down past the ground by a third of the
    // leg's width, so the rounded foot stands on the ground line.
    constexpr double legLength() const { return 110 - (cy + 0.45 * ry) + 0.35 * legW; }
    // The hip and shoulder line of the body centred at height `centreY`.
    constexpr double hipY(double centreY) const { return centreY + 0.45 * ry; }

    friend constexpr bool operator==(const Profile&, const Profile&) = default;
};

} // namespace kobble::render
