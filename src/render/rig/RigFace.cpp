/*
 * Draws the face that goes over a finished body: cheeks and eyes by mood, the mouth by mood, and
 * two fixed faces for startled and sleeping pets. The eyes share the centres x 49 and 71 for every
 * kind, while the palette supplies colours, pupil radii, mouth offset and whether there is a
 * mouth. Eyes and mouth are separate calls, so a caller picks the same mood for both.
 */
#include "render/rig/Rig.hpp"
#include "render/rig/RigPalette.hpp"
#include "render/rig/RigStrokes.hpp"

namespace kobble::render {

using namespace rigstrokes;

namespace {

// Both cheeks, under the eyes.
void cheeks(const Painter& p, const RigPalette& c, double opacity, double rx, double ry) {
    ellipses(p, 41, 79, 56, rx, ry, {.fill = c.blush, .opacity = opacity});
}

// Eye ovals in the palette's eye colour and outline.
void eyeOvals(const Painter& p, const RigPalette& c, double cy, double rx, double ry) {
    ellipses(p, 49, 71, cy, rx, ry, {c.eye, c.eyeStroke, c.eyeSw});
}

void shines(const Painter& p, const RigPalette& c, double leftX, double cy, double r) {
    // The offset 22 is the distance between the eye centres (71 - 49), so both glints sit on the
    // same side of their eyes: 50.6 and 72.6 are each 1.6 to the right.
    circles(p, leftX, leftX + 22, cy, r, {c.shine});
}

} // namespace

void Rig::eyes(core::Mood mood, const Painter& p, const RigPalette& c) {
    using core::Mood;
    switch (mood) {
    case Mood::neutral:
        cheeks(p, c, c.blushOp, 5, 3);
        eyeOvals(p, c, 46, 4.6, 6);
        ellipses(p, 49, 71, 47, c.prx, c.pry, {c.pupil});
        shines(p, c, 50.6, 43.4, 1.6);
        return;
    case Mood::happy:
        cheeks(p, c, c.blushOp, 5, 3);
        stroked(p, "M44 48 Q49 41 54 48", c.lid, 3);
        stroked(p, "M66 48 Q71 41 76 48", c.lid, 3);
        return;
    case Mood::angry:
        cheeks(p, c, c.blushOp, 5, 3);
        eyeOvals(p, c, 47.5, 4.4, 4.8);
        // Fixed round pupils, nudged towards the nose: a glare whatever the kind's pupil shape.
        circles(p, 49.5, 70.5, 48, 2.2, {c.pupil});
        shines(p, c, 50.6, 45.8, 1.2);
        // The inner brow ends are lower (42.5) than the outer ones (38), giving a frown; the sad
        // brows slope the other way.
        stroked(p, "M41 38 L55 42.5 M79 38 L65 42.5", c.brow, 3.2);
        stroked(p, "M92 23 Q96 26.5 92 30 M102 23 Q98 26.5 102 30 M94 21 Q97 25 100 21 M94 32 Q97 28 100 32",
                c.anger, 2.4);
        return;
    case Mood::sad:
        cheeks(p, c, c.blushOp, 5, 3);
        eyeOvals(p, c, 47, 4.4, 5.6);
        ellipses(p, 49, 71, 48, c.prx, c.pry, {c.pupil});
        shines(p, c, 50.4, 44.6, 1.5);
        stroked(p, "M42 41 L54 36.5 M78 41 L66 36.5", c.brow, 2.8);
        // The single tear falls from the left eye only.
        filled(p, "M45 53 Q49.5 59.5 45 62.5 Q40.5 59.5 45 53 Z", c.tear);
        return;
    case Mood::love:
        cheeks(p, c, c.blushLove, 5.5, 3.3);
        // Hearts replace the eye ovals, pupils and glints; the second path is the first moved 22
        // to the right.
        outlined(p, "M49 52.5 L43 46.5 A3.7 3.7 0 0 1 49 42.3 A3.7 3.7 0 0 1 55 46.5 Z", c.heart, c.ink, 1.4);
        outlined(p, "M71 52.5 L65 46.5 A3.7 3.7 0 0 1 71 42.3 A3.7 3.7 0 0 1 77 46.5 Z", c.heart, c.ink, 1.4);
        return;
    case Mood::sus:
        eyeOvals(p, c, 46, 4.6, 6);
        // Both pupils shift 2.4 to the right of their eye centres for a sideways glance.
        ellipses(p, 51.4, 73.4, 47.6, c.prx, c.pry, {c.pupil});
        // The lids must follow the pupils to cut them off. The eye spans y 40 to 52 and the lid
        // reaches down to 45, leaving the lower 7 units open.
        filled(p, "M43.2 45 L54.8 45 L54.8 38.5 L43.2 38.5 Z M65.2 45 L76.8 45 L76.8 38.5 L65.2 38.5 Z",
               c.lidFill);
        stroked(p, "M43 45.2 L55 45.2 M65 45.2 L77 45.2", c.lid2, 2.4);
        return;
    }
}

void Rig::mouth(core::Mood mood, const Painter& p, const RigPalette& c) {
    using core::Mood;
    if (!c.hasMouth) return;
    const auto down = Transform::translation(0, c.mouthDy);
    const auto line = [&](std::string_view d, double width) {
        // Each mouth path carries the shift itself, including the filled ones below, so a new
        // mouth needs the transform too.
        p.path(d, {.stroke = c.detail, .width = width, .cap = LineCap::round, .transform = down});
    };
    switch (mood) {
    case Mood::neutral:
        return line("M54 59 Q57 62.5 60 59 Q63 62.5 66 59", 2);
    case Mood::happy:
        p.path("M53.5 58 Q60 69 66.5 58 Z",
               {.fill = c.mouth, .stroke = c.ink, .width = 1.6, .join = LineJoin::round, .transform = down});
        return;
    case Mood::angry:
        p.path("M53 59 H67 V64 H53 Z",
               {.fill = c.teeth, .stroke = c.ink, .width = 1.6, .join = LineJoin::round, .transform = down});
        // The two lines split the 14-unit width into thirds: 53 + 4.7 = 57.7 and 67 - 4.7 = 62.3.
        p.path("M57.7 59 V64 M62.3 59 V64", {.stroke = c.ink, .width = 1.2, .transform = down});
        return;
    case Mood::sad:
        return line("M54 63 Q60 58.5 66 63", 2.2);
    case Mood::love:
        return line("M55 59.5 Q60 64.5 65 59.5", 2);
    case Mood::sus:
        return line("M55 61.5 L65 60", 2.2);
    }
}

void Rig::startledEyes(const Painter& p, const RigPalette& c) {
    circles(p, 49, 71, 46, 5.5, {c.white, c.ink, 2});
    circles(p, 49, 71, 46.5, 2, {c.pupil});
    // This mouth bypasses Rig::mouth, so it repeats the hasMouth test and adds mouthDy to its
    // centre by hand.
    if (c.hasMouth) ellipse(p, 60, 59.5 + c.mouthDy, 3, 3.6, {c.mouth});
}

void Rig::closedEyes(const Painter& p, const RigPalette& c) {
    cheeks(p, c, c.blushOp, 5, 3);
    // The control point lies below the ends, so the lids sag; the happy eyes use one above and
    // arch instead.
    stroked(p, "M44 46 Q49 50.5 54 46", c.lid, 2.6);
    stroked(p, "M66 46 Q71 50.5 76 46", c.lid, 2.6);
}

} // namespace kobble::render
