/*
 * Draws the walking cat seen from the side and the clapping cat seen from the front. The walk
 * derives all its movement from one sine of the frame's place in the cycle, so body, tail and legs
 * stay in step. The clap only switches between two positions on even and odd frames. In both,
 * layers are painted back to front, and path text is built with fmt where an end point moves.
 */
#include "render/rig/Rig.hpp"
#include "render/rig/RigPalette.hpp"
#include "render/rig/RigStrokes.hpp"

#include <cmath>
#include <fmt/format.h>
#include <numbers>

namespace kobble::render {

using namespace rigstrokes;

namespace {

// A leg: a fully rounded 9 × 24 bar hanging from the middle of its top edge, turned about it.
void leg(const Painter& p, const RigPalette& c, double x, double degrees) {
    // x is the left edge, so the pivot is 4.5 further right. A positive angle is clockwise on
    // screen and moves the foot to the left, behind this right-facing cat.
    p.rect(x, 80, 9, 24,
           {.rx = 4.5,
            .fill = c.fur,
            .stroke = c.ink,
            .width = 3,
            .transform = turnAbout(degrees, x + 4.5, 80)});
}

} // namespace

// The phase is multiplied out in floating point before the division; frame / frames in integers
// would drop the fraction.
void Rig::catWalk(const Painter& p, const RigPalette& c, int frame, int frames) {
    // Without a cycle there is no phase: the cat stands as in frame 0.
    const double s = frames > 0 ? std::sin(2 * std::numbers::pi * frame / frames) : 0;
    // The absolute value lifts the body twice per cycle, and negative y is up. With 8 frames,
    // frames 2 and 6 both give -1.5, while sway and swing change sign between them.
    const double bob = -1.5 * std::abs(s);
    const double sway = 3 * s;
    const double swing = 14 * s;
    const auto raised = Transform::translation(0, bob);

    p.withTransform(raised, [&] {
        // The tail's root and first control point stay fixed; only the second control point and
        // the tip sway, by up to 3 units.
        tube(p, fmt::format("M32 70 C16 66 {} 48 {} 38", 12 + sway, 21 + sway), c.ink, 10, c.fur, 5);
    });
    // The legs stay on the ground while the body bobs; diagonal pairs swing together, a trot.
    leg(p, c, 40, 12 - swing);
    // The legs at x 40 and 86 turn against those at 78 and 32. This one runs from -12 at rest to 2
    // at s = 1 and -26 at s = -1.
    leg(p, c, 78, swing - 12);
    leg(p, c, 32, swing - 10);
    leg(p, c, 86, 10 - swing);
    // The body is drawn after the legs so that it covers their pivots, also when raised by the
    // full 1.5.
    p.withTransform(raised, [&] {
        ellipse(p, 62, 74, 34, 16, {c.fur, c.ink, 3});
        ellipse(p, 64, 82, 18, 5.5, {c.belly});
        outlined(p, "M83 48 L85 29 L95 42 Z", c.fur, c.ink, 3);
        outlined(p, "M97 42 L106 29 L109 48 Z", c.fur, c.ink, 3);
        filled(p, "M86.5 43 L87 34 L92 40 Z", c.earIn);
        filled(p, "M100 40 L104.5 34 L106 44 Z", c.earIn);
        circle(p, 96, 58, 17, {c.fur, c.ink, 3});
        ellipse(p, 99, 64, 3.6, 2.2, {.fill = c.blush, .opacity = c.blushOp});
        ellipse(p, 101, 56, 3.6, 4.8, {c.eye});
        ellipse(p, 101.5, 56.8, 1.3, 3.4, {c.pupil});
        circle(p, 102.4, 54.2, 1.2, {c.shine});
        filled(p, "M110.5 61 L113 62.5 L110 64 Z", c.nose);
        stroked(p, "M106 66 Q108.5 68 111 66", c.detail, 1.6);
        stroked(p, "M104 63 L117 61 M104 66 L116 68", c.detail, 1.4);
    });
}

void Rig::catClap(const Painter& p, const RigPalette& c, int frame) {
    const bool apart = frame % 2 != 0;
    // Arm ends and paws share this offset, so they stay joined. The paw centres are 8 units apart
    // when closed and 14 when open.
    const double o = apart ? 3 : 0;

    tube(p, "M84 104 C104 104 112 86 101 70", c.ink, 12, c.fur, 6.5);
    outlined(p, "M33 108 C29 86 40 68 60 68 C80 68 91 86 87 108 Z", c.fur, c.ink, 3);
    ellipse(p, 60, 95, 14, 11, {c.belly});
    ellipses(p, 49, 71, 107, 8, 5, {c.fur, c.ink, 3});
    outlined(p, "M33 40 L37 12 L56 27 Z", c.fur, c.ink, 3);
    outlined(p, "M87 40 L83 12 L64 27 Z", c.fur, c.ink, 3);
    filled(p, "M38.5 33 L40 19 L50 27 Z", c.earIn);
    filled(p, "M81.5 33 L80 19 L70 27 Z", c.earIn);
    ellipse(p, 60, 47, 30, 25, {c.fur, c.ink, 3});
    ellipses(p, 41, 79, 56, 5, 3, {.fill = c.blush, .opacity = c.blushOp});
    stroked(p, "M44 48 Q49 41 54 48", c.lid, 3);
    stroked(p, "M66 48 Q71 41 76 48", c.lid, 3);
    filled(p, "M57 53 L63 53 L60 56.5 Z", c.nose);
    outlined(p, "M53.5 58 Q60 69 66.5 58 Z", c.mouth, c.ink, 1.6);
    stroked(p, "M38 54 L25 51 M38 58 L25 60 M82 54 L95 51 M82 58 L95 60", c.detail, 1.6);
    // Both ink passes before both fur passes, so the arms merge where they meet.
    const std::string leftArm = fmt::format("M40 92 L{} 83", 53 - o);
    const std::string rightArm = fmt::format("M80 92 L{} 83", 67 + o);
    stroked(p, leftArm, c.ink, 11);
    stroked(p, rightArm, c.ink, 11);
    stroked(p, leftArm, c.fur, 5.5);
    stroked(p, rightArm, c.fur, 5.5);
    // The paws come after the arms and cover their round ends; the turns mirror each other.
    ellipse(p, 56 - o, 80, 6.5, 8.5, {c.fur, c.ink, 3}, -18);
    ellipse(p, 64 + o, 80, 6.5, 8.5, {c.fur, c.ink, 3}, 18);
    // The burst lines show only on the even frames, when the paws meet.
    if (!apart) stroked(p, "M29 75 L22 70 M28 84 L20 84 M91 75 L98 70 M92 84 L100 84", c.accent, 3);
}

} // namespace kobble::render
