/*
 * Looks up the pose of a climbing pet in constant tables and sorts the animal kinds into climbing
 * styles. Frames wrap into a six-step cycle: the first four steps depend on the style, the last
 * two are shared. Rows are plain numbers and become a ClimbFrame only when one is returned.
 */
#include "render/side/Gait.hpp"

#include "render/pet/Cycle.hpp"

#include <array>
#include <cstddef>

namespace kobble::render {
namespace {

// Bits of ClimbFrame::lifted.
constexpr unsigned long fronts = 0b0011;
constexpr unsigned long hinds = 0b1100;
// Bits 0 to 3 stand for near front, far front, near hind and far hind, the order of the four
// angles in ClimbRow, so 0b1001 lifts the near front and the far hind leg.
constexpr unsigned long nearFrontFarHind = 0b1001;
constexpr unsigned long farFrontNearHind = 0b0110;

struct ClimbRow {
    double front, frontFar, hind, hindFar;
    unsigned long lifted;
    double off, pitch, stretch;

    ClimbFrame frame() const { return {front, frontFar, hind, hindFar, lifted, off, pitch, stretch}; }
};

// Frames 0 to 3 of bound, heavy and the diagonal styles (scramble, bird, turtle).
constexpr std::array<ClimbRow, 4> boundRows{{
    {-84, -78, 40, 34, fronts, 1, -3, 1.1},
    {-68, -63, 26, 22, hinds, 0, 0, 0.92},
    {-60, -55, 76, 70, 0, 2, -2, 1.12},
    {-66, -60, 50, 46, 0, 0, 0, 0.98},
}};
constexpr std::array<ClimbRow, 4> heavyRows{{
    {-86, -80, 48, 44, fronts, 1, 0, 1.06},
    {-72, -66, 24, 20, hinds, 0, 0, 0.92},
    {-66, -60, 64, 60, 0, 1, 0, 1.04},
    {-74, -68, 46, 42, 0, 0, 0, 0.98},
}};
// Row 2 is row 0 with near and far swapped, in the angles and the lifted bits alike; change the
// two together to keep both sides even.
constexpr std::array<ClimbRow, 4> diagonalRows{{
    {-80, -46, 62, 30, nearFrontFarHind, 1, -2, 1.06},
    {-62, -52, 52, 46, 0, 0, 0, 1.0},
    {-46, -80, 30, 62, farFrontNearHind, 1, -2, 1.06},
    {-64, -56, 50, 44, 0, 0, 0, 0.97},
}};
// Frames 4 and 5, the same for every style: the long reach and the push-off.
constexpr std::array<ClimbRow, 2> sharedRows{{
    {-112, -104, 66, 58, fronts, 3, -6, 1.1},
    {-48, -70, 28, 76, hinds, 4, 4, 1.0},
}};

} // namespace

ClimbFrame Gait::climbFrame(ClimbStyle style, int frame) {
    const auto k = static_cast<std::size_t>(cycleFrame(frame, 6));
    // Testing this first keeps k below 4 for the style tables. A frame of -1 wraps to 5 and takes
    // the push-off.
    if (k >= 4) return sharedRows[k - 4].frame();
    switch (style) {
    case ClimbStyle::bound:
        return boundRows[k].frame();
    case ClimbStyle::heavy:
        return heavyRows[k].frame();
    default:
        return diagonalRows[k].frame();
    }
}

ClimbStyle climbStyle(core::Kind kind) {
    using core::Kind;
    switch (kind) {
    case Kind::cat:
    case Kind::dog:
    case Kind::bunny:
    case Kind::fox:
    case Kind::goat:
        return ClimbStyle::bound;
    case Kind::capybara:
    case Kind::panda:
        return ClimbStyle::heavy;
    case Kind::duck:
    case Kind::penguin:
    case Kind::owl:
    case Kind::parrot:
        return ClimbStyle::bird;
    case Kind::turtle:
        return ClimbStyle::turtle;
    // Frog, raccoon, hamster, mouse, hedgehog and otter end here, as would any kind without a
    // case.
    default:
        return ClimbStyle::scramble;
    }
}

} // namespace kobble::render
