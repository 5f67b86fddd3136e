#pragma once

#include "core/Kind.hpp"
#include "render/paint/Point.hpp"
#include "render/paint/RGB.hpp"
#include "render/side/Profile.hpp"

#include <optional>

namespace kobble::render {

class Painter;
struct RigPalette;

// The torso, tail and limbs of a side-view pet facing right. Birds and the turtle draw their own
// bodies and tails, so `body` and `tail` draw nothing for them.
struct ProfileBody {
    ProfileBody() = delete;

    // The torso of `kind` around (f.cx, cy), half-length f.rx and half-height f.ry.
    static void body(core::Kind kind, const Profile& f, double cy, const Painter& painter,
                     const RigPalette& palette);
    // The tail rooted at `at`, reaching back; swinging tails move over a six-frame cycle.
    static void tail(core::Kind kind, Point at, int frame, const Painter& painter, const RigPalette& palette);
    // One limb: a rounded bar hanging `length` below its root `at`, turned by `angle` degrees about
    // the root (positive swings the foot back), with a band of `tip` over the foot end when given.
    static void leg(Point at, double angle, double length, double width, RGB fill, std::optional<RGB> tip,
                    const Painter& painter, const RigPalette& palette);
};

} // namespace kobble::render
