#pragma once

namespace kobble::render {

// One frame of a side-view gait. Leg angles are degrees: 0 hangs straight down, a positive angle
// swings the foot back (toward the tail). A two-legged bird uses the front pair for its legs.
struct Stride {
    double front = 0;    // near front leg
    double frontFar = 0; // far front leg
    double hind = 0;     // near hind leg
    double hindFar = 0;  // far hind leg
    double bob = 0;      // added to the body centre height; negative lifts
    double pitch = 0;    // body tilt in degrees about the bobbed body centre
    double stretch = 1;  // factor on the body half-length
    double frontReach = 1;
    double hindReach = 1;

    // Standing still: every field at its default.
    static constexpr Stride rest() { return {}; }

    friend constexpr bool operator==(const Stride&, const Stride&) = default;
};

} // namespace kobble::render
