#pragma once

#include "core/Kind.hpp"

#include <bitset>
#include <cstddef>

namespace kobble::render {

// The climbing family of a kind: how its legs take turns on the wall.
enum class ClimbStyle { bound, scramble, heavy, bird, turtle };

// The limbs of a climbing pet, as indexes into ClimbFrame::lifted.
enum class Limb { nearFront = 0, farFront = 1, nearHind = 2, farHind = 3 };

// One frame of the climb: the pet lies along the surface line y 110 below it, front legs reaching
// ahead (to the right), hind legs pushing back. Angles in degrees as for Stride.
struct ClimbFrame {
    double front = 0;
    double frontFar = 0;
    double hind = 0;
    double hindFar = 0;
    std::bitset<4> lifted; // limbs off the surface this frame, by Limb
    double off = 0;        // how far the body is raised from its resting line
    double pitch = 0;      // body tilt in degrees about the body centre
    double stretch = 1;    // factor on the body half-length

    bool isLifted(Limb limb) const { return lifted.test(static_cast<std::size_t>(limb)); }

    friend bool operator==(const ClimbFrame&, const ClimbFrame&) = default;
};

ClimbStyle climbStyle(core::Kind kind);

} // namespace kobble::render
