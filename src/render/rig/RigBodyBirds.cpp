/*
 * Holds the seated bodies of the birds, the frog and the turtle, which Rig::sitBody calls by kind.
 * Shapes are painted from back to front, so feet, wings and tails that should look tucked behind
 * the body come before it. The frog and the turtle also draw their own mouths here, unaffected by
 * mood.
 */
#include "render/rig/RigBodies.hpp"
#include "render/rig/RigStrokes.hpp"

namespace kobble::render::rigbodies {

using namespace rigstrokes;

void frog(const Painter& p, const RigPalette& c) {
    ellipses(p, 31, 89, 98, 14, 10, {c.fur, c.ink, 3});
    outlined(p, "M34 108 C30 86 42 70 60 70 C78 70 90 86 86 108 Z", c.fur, c.ink, 3);
    ellipse(p, 60, 94, 15, 12, {c.light});
    ellipses(p, 50, 70, 108, 7, 4, {c.fur, c.ink, 2.5});
    // The eye bumps precede the head so that its ellipse covers their lower halves.
    circles(p, 48, 72, 40, 11.5, {c.fur, c.ink, 3});
    ellipse(p, 60, 55, 34, 19, {c.fur, c.ink, 3});
    // Fur patches over the head's outline where it crosses the eye bumps, merging them into the head.
    ellipses(p, 48, 72, 44, 9.2, 7, {c.fur});
    circles(p, 56, 64, 55, 1.1, {c.ink});
    // The curve's control point is at y 71, but the line itself dips only to 66, halfway there
    // from 61.
    stroked(p, "M40 61 Q60 71 80 61", c.ink, 2.2);
}

void duck(const Painter& p, const RigPalette& c) {
    ellipses(p, 48, 72, 108, 9, 4, {c.bill, c.ink, 2.5});
    ellipse(p, 60, 88, 30, 22, {c.fur, c.ink, 3});
    ellipse(p, 60, 94, 16, 12, {c.light});
    ellipses(p, 33, 87, 88, 7, 12, {c.fur, c.ink, 2.5}, 20);
    circle(p, 60, 46, 26, {c.fur, c.ink, 3});
    stroked(p, "M59 21 C56 12 66 10 64 17", c.ink, 2.6);
    ellipse(p, 60, 58, 12, 5.5, {c.bill, c.ink, 2.5});
    // The line stops at x 49.5 and 70.5, inside the bill's edges at 48 and 72, so its ends stay on
    // the bill.
    stroked(p, "M49.5 58 L70.5 58", c.billLine, 1.5);
}

void penguin(const Painter& p, const RigPalette& c) {
    ellipses(p, 29, 91, 76, 7, 18, {c.fur, c.ink, 2.5}, 18);
    ellipses(p, 49, 71, 109, 9, 4, {c.bill, c.ink, 2.5});
    outlined(p, "M60 14 C84 14 94 40 94 66 C94 96 82 110 60 110 C38 110 26 96 26 66 C26 40 36 14 60 14 Z",
             c.fur, c.ink, 3);
    // The face and belly are four ellipses without outlines that overlap into one patch. The
    // middle one ends at y 66 and the belly starts at 65, so moving either by more than a unit
    // splits them.
    ellipses(p, 50, 70, 48, 13, 14, {c.face});
    ellipse(p, 60, 56, 16, 10, {c.face});
    ellipse(p, 60, 86, 22, 21, {c.face});
    outlined(p, "M54 55 L66 55 L60 62.5 Z", c.bill, c.ink, 2);
}

void owl(const Painter& p, const RigPalette& c) {
    ellipses(p, 28, 92, 74, 8, 19, {c.shade, c.ink, 2.5}, 12);
    outlined(p, "M60 16 C86 16 94 42 93 66 C92 96 82 109 60 109 C38 109 28 96 27 66 C26 42 34 16 60 16 Z",
             c.fur, c.ink, 3);
    // The tufts come after the body, so their outlined bases stay visible on the head.
    outlined(p, "M34 30 L29 9 L47 22 Z", c.fur, c.ink, 3);
    outlined(p, "M86 30 L91 9 L73 22 Z", c.fur, c.ink, 3);
    ellipse(p, 60, 88, 20, 18, {c.light});
    // Lowercase commands are relative: the first mark runs from (52, 82) to (55, 85) and back up
    // to (58, 82), a small V.
    p.path("M52 82 l3 3 l3 -3 M62 82 l3 3 l3 -3 M57 92 l3 3 l3 -3",
           {.stroke = c.shade, .width = 1.6, .cap = LineCap::round, .join = LineJoin::round});
    circles(p, 49, 71, 46, 12.5, {c.face, c.ink, 2});
    outlined(p, "M56.5 54 L63.5 54 L60 61 Z", c.bill, c.ink, 2);
    stroked(p, "M48 108 l-3 3 M51 109 v3 M54 108 l3 3 M66 108 l-3 3 M69 109 v3 M72 108 l3 3", c.bill, 2.4);
}

void parrot(const Painter& p, const RigPalette& c) {
    // The tail hangs to y 119, below the ground line and almost at the edge of the 120-unit space,
    // and the body covers its top.
    outlined(p, "M53 96 L45 119 L60 109 L75 119 L67 96 Z", c.shade, c.ink, 2.5);
    ellipses(p, 30, 90, 76, 8, 20, {c.shade, c.ink, 2.5}, 10);
    outlined(p, "M60 18 C84 18 92 42 91 66 C90 94 80 108 60 108 C40 108 30 94 29 66 C28 42 36 18 60 18 Z",
             c.fur, c.ink, 3);
    outlined(p, "M55 21 C49 9 56 3 60 11 C63 1 72 6 65 21 Z", c.fur, c.ink, 2.5);
    circle(p, 60, 86, 18, {c.light});
    ellipses(p, 49, 71, 46, 11.5, 11, {c.face});
    outlined(p, "M52 52 Q60 46 68 52 Q68 62 58 68 Q62 60 52 57 Z", c.citrus, c.ink, 2.2);
    stroked(p, "M50 108 l-3 3 M53 109 v3 M56 108 l3 3 M64 108 l-3 3 M67 109 v3 M70 108 l3 3", c.shade, 2.4);
}

void turtle(const Painter& p, const RigPalette& c) {
    outlined(p, "M16 102 C16 62 38 44 60 44 C82 44 104 62 104 102 Z", c.shade, c.ink, 3);
    // The seams end at y 100, where the rim painted next begins; the rim also hides the shell's
    // straight base at 102.
    stroked(p, "M60 46 L60 100 M37 56 L46 100 M83 56 L74 100 M20 80 L100 80", c.ink, 1.6);
    outlined(p, "M12 100 C12 108 108 108 108 100 Z", c.light, c.ink, 2.5);
    ellipses(p, 30, 90, 107, 10, 6, {c.fur, c.ink, 2.5});
    ellipse(p, 60, 92, 18, 11, {c.light, c.ink, 2.5});
    ellipse(p, 60, 47, 25, 22, {c.fur, c.ink, 3});
    circles(p, 57, 63, 56, 1.1, {c.ink});
    stroked(p, "M50 61 Q60 66 70 61", c.ink, 2);
}

} // namespace kobble::render::rigbodies
