/*
 * Draws the seated front-view body of a pet by sending its kind to one function per animal; the
 * mammals are defined here. Each function paints from back to front, so a later shape hides the
 * parts of earlier ones that it overlaps: tails, then torso, then ears and head, with small
 * details near the end. Changing the order of calls therefore changes the picture, not just the
 * code. Colours come from the palette, and the eyes are added by separate Rig calls afterwards.
 * The only data kept between calls is the hedgehog's outline text.
 */
#include "render/paint/SVGRecorder.hpp"
#include "render/rig/Rig.hpp"
#include "render/rig/RigBodies.hpp"
#include "render/rig/RigStrokes.hpp"

#include <cmath>
#include <numbers>
#include <string>

namespace kobble::render {

using namespace rigstrokes;

namespace {

// A dome standing on the ground and reaching up to the chest; most mammals sit in it.
constexpr std::string_view torso = "M33 108 C29 86 40 68 60 68 C80 68 91 86 87 108 Z";

void standardBelly(const Painter& p, RGB colour) {
    ellipse(p, 60, 93, 14, 13, {colour});
}

// The feet sit at 60 - 11 and 60 + 11, mirrored about the centre line; paired parts in the bodies
// below keep the same symmetry.
void standardFeet(const Painter& p, RGB colour, RGB ink) {
    ellipses(p, 49, 71, 107, 8, 5, {colour, ink, 3});
}

// The hedgehog's spiky back: 27 points alternating between quill tips (radius 52) and notches
// (radius 40) over the back, closed along the ground behind the body.
std::string quillOutline() {
    std::string d;
    for (int i = 0; i <= 26; ++i) {
        // The angle falls from 207 to -27 degrees in steps of 9 (1.3 / 26 of a half turn), so the
        // ends dip below the circle's centre. Step 13 is straight up at 90 degrees and, being odd,
        // is a notch at (60, 30); the even steps 12 and 14 put tips on both sides of it.
        const double angle = std::numbers::pi * (1.15 - 1.3 * i / 26.0);
        const double r = i % 2 == 0 ? 52 : 40;
        d += i == 0 ? "M" : " L";
        d += SVGRecorder::number(60 + r * std::cos(angle));
        d += ' ';
        // The sine is subtracted because y grows downwards in the art space.
        d += SVGRecorder::number(70 - r * std::sin(angle));
    }
    d += " L94 108 L26 108 Z";
    return d;
}

} // namespace

void Rig::sitBody(core::Kind kind, const Painter& painter, const RigPalette& palette) {
    using core::Kind;
    // There is no default case: a value outside the listed kinds draws no body.
    switch (kind) {
    case Kind::cat:
        return rigbodies::cat(painter, palette);
    case Kind::dog:
        return rigbodies::dog(painter, palette);
    case Kind::frog:
        return rigbodies::frog(painter, palette);
    case Kind::duck:
        return rigbodies::duck(painter, palette);
    case Kind::capybara:
        return rigbodies::capybara(painter, palette);
    case Kind::raccoon:
        return rigbodies::raccoon(painter, palette);
    case Kind::hamster:
        return rigbodies::hamster(painter, palette);
    case Kind::penguin:
        return rigbodies::penguin(painter, palette);
    case Kind::bunny:
        return rigbodies::bunny(painter, palette);
    case Kind::fox:
        return rigbodies::fox(painter, palette);
    case Kind::panda:
        return rigbodies::panda(painter, palette);
    case Kind::owl:
        return rigbodies::owl(painter, palette);
    case Kind::mouse:
        return rigbodies::mouse(painter, palette);
    case Kind::parrot:
        return rigbodies::parrot(painter, palette);
    case Kind::turtle:
        return rigbodies::turtle(painter, palette);
    case Kind::goat:
        return rigbodies::goat(painter, palette);
    case Kind::hedgehog:
        return rigbodies::hedgehog(painter, palette);
    case Kind::otter:
        return rigbodies::otter(painter, palette);
    }
}

namespace rigbodies {

void cat(const Painter& p, const RigPalette& c) {
    // The tail goes first so that the torso covers its root. The ink width 12 against fur width
    // 6.5 leaves 2.75 on each side, close to the body's outline of 3.
    tube(p, "M84 104 C104 104 112 86 101 70", c.ink, 12, c.fur, 6.5);
    outlined(p, torso, c.fur, c.ink, 3);
    standardBelly(p, c.belly);
    standardFeet(p, c.fur, c.ink);
    // Ears and their insides precede the head, whose ellipse starts at y 22 and hides their
    // open-looking bases.
    outlined(p, "M33 40 L37 12 L56 27 Z", c.fur, c.ink, 3);
    outlined(p, "M87 40 L83 12 L64 27 Z", c.fur, c.ink, 3);
    filled(p, "M38.5 33 L40 19 L50 27 Z", c.earIn);
    filled(p, "M81.5 33 L80 19 L70 27 Z", c.earIn);
    ellipse(p, 60, 47, 30, 25, {c.fur, c.ink, 3});
    filled(p, "M57 54 L63 54 L60 57.5 Z", c.nose);
    // The whiskers come after the head because they start inside it, at x 38, and run out past its
    // edge at x 30.
    stroked(p, "M38 54 L25 51 M38 58 L25 60 M82 54 L95 51 M82 58 L95 60", c.detail, 1.6);
}

void dog(const Painter& p, const RigPalette& c) {
    tube(p, "M84 98 C102 96 108 80 100 64", c.ink, 12, c.fur, 6.5);
    outlined(p, torso, c.fur, c.ink, 3);
    standardBelly(p, c.light);
    standardFeet(p, c.fur, c.ink);
    ellipse(p, 60, 47, 31, 26, {c.fur, c.ink, 3});
    // Head, muzzle and nose are stacked in this order; the muzzle would otherwise cover the nose
    // that lies within it.
    ellipse(p, 60, 59, 14, 10, {c.light});
    ellipse(p, 60, 54.5, 4.6, 3.4, {c.ink});
    // The floppy ears hang over the sides of the head, so they come last.
    outlined(p, "M33 30 C21 32 18 56 27 66 C33 71 41 60 41 46 Z", c.shade, c.ink, 3);
    outlined(p, "M87 30 C99 32 102 56 93 66 C87 71 79 60 79 46 Z", c.shade, c.ink, 3);
}

void capybara(const Painter& p, const RigPalette& c) {
    outlined(p, "M30 108 C26 84 38 68 60 68 C82 68 94 84 90 108 Z", c.fur, c.ink, 3);
    // At 0.55 opacity the belly lets the fur underneath tint it.
    ellipse(p, 60, 94, 15, 12, {.fill = c.light, .opacity = 0.55});
    ellipses(p, 48, 72, 107, 8, 5, {c.fur, c.ink, 3});
    // The ears are centred at y 26, so the head, whose top is at 22, leaves only their upper and
    // outer parts visible.
    circles(p, 37, 83, 26, 6, {c.shade, c.ink, 2.5});
    p.rect(30, 22, 60, 50, {.rx = 22, .fill = c.fur, .stroke = c.ink, .width = 3});
    ellipse(p, 60, 60, 17, 11, {c.shade});
    ellipses(p, 54.5, 65.5, 56, 2.3, 1.7, {c.ink});
    // The circle's lowest point is 16 + 7 = 23, one unit below the head's top at 22, so it rests
    // on the head without a gap.
    circle(p, 60, 16, 7, {c.citrus, c.ink, 2.5});
    outlined(p, "M60 9.5 Q64 4 69 6.5 Q65 11 60 9.5 Z", c.leaf, c.ink, 1.5);
}

void raccoon(const Painter& p, const RigPalette& c) {
    constexpr std::string_view tail = "M84 104 C104 102 112 86 104 66";
    tube(p, tail, c.ink, 13, c.fur, 7.5);
    // The rings retrace the tail's path at the same width as its fur, 7.5, so they fill it without
    // touching the ink edge. The dash pattern alternates 6 units of ring with 6 of fur.
    p.path(tail, {.stroke = c.ring, .width = 7.5, .dash = {6, 6}});
    outlined(p, torso, c.fur, c.ink, 3);
    standardBelly(p, c.light);
    standardFeet(p, c.ring, c.ink);
    outlined(p, "M33 40 L36 15 L55 27 Z", c.fur, c.ink, 3);
    outlined(p, "M87 40 L84 15 L65 27 Z", c.fur, c.ink, 3);
    filled(p, "M38.5 33 L39.5 21 L49 27.5 Z", c.light);
    filled(p, "M81.5 33 L80.5 21 L71 27.5 Z", c.light);
    ellipse(p, 60, 47, 30, 25, {c.fur, c.ink, 3});
    // The light brow patches go under the mask, which trims their lower edge; the muzzle and nose
    // then go over it.
    ellipses(p, 47, 73, 35.5, 6.5, 2.8, {c.light});
    filled(p,
           "M31 46 C34 37 46 37 54 44 C57 47 63 47 66 44 C74 37 86 37 89 46 C86 54 74 55 66 50 "
           "C62 48 58 48 54 50 C46 55 34 54 31 46 Z",
           c.mask);
    ellipse(p, 60, 58, 12, 8, {c.light});
    ellipse(p, 60, 54.5, 3.8, 2.8, {c.ink});
}

void hamster(const Painter& p, const RigPalette& c) {
    circles(p, 37, 83, 28, 8.5, {c.fur, c.ink, 3});
    circles(p, 37, 83, 28, 4.5, {c.earIn});
    ellipses(p, 46, 74, 108, 7, 4, {c.toes, c.ink, 2.5});
    // Head and body are one closed outline here, so ears and toes must come before it to look
    // tucked behind.
    outlined(p, "M60 20 C88 20 96 42 94 58 C100 72 98 106 60 108 C22 106 20 72 26 58 C24 42 32 20 60 20 Z",
             c.fur, c.ink, 3);
    ellipse(p, 60, 90, 22, 16, {c.light});
    ellipses(p, 37, 83, 61, 11, 9, {c.light});
    ellipse(p, 60, 54, 2.8, 2.1, {c.nose});
    ellipse(p, 60, 80, 4.2, 6.8, {c.hamsterMouth});
    stroked(p, "M60 74 L60 86", c.hamsterTooth, 1.4);
    // The paws come last to overlap the oval between them: the left one reaches x 57.7, while the
    // oval begins at 55.8.
    ellipses(p, 53.5, 66.5, 81, 4.2, 3.4, {c.fur, c.ink, 2});
}

void bunny(const Painter& p, const RigPalette& c) {
    // The tail is centred at x 89, outside most of the torso, and the torso painted over it leaves
    // a side bump.
    circle(p, 89, 99, 8, {c.light, c.ink, 3});
    outlined(p, torso, c.fur, c.ink, 3);
    standardBelly(p, c.light);
    ellipses(p, 46, 74, 107, 11, 5, {c.fur, c.ink, 3});
    // The outer and inner ears share a tilt and must be changed together. Their lower ends reach y
    // 36, behind the head that starts at 24.
    ellipses(p, 46, 74, 17, 7.5, 19, {c.fur, c.ink, 3}, -10);
    ellipses(p, 46, 74, 18, 3.6, 13, {c.earIn}, -10);
    ellipse(p, 60, 48, 29, 24, {c.fur, c.ink, 3});
    ellipse(p, 60, 58, 9, 6.5, {c.light});
    filled(p, "M57.5 54 L62.5 54 L60 57 Z", c.nose);
    stroked(p, "M40 56 L28 54 M40 59 L28 61 M80 56 L92 54 M80 59 L92 61", c.detail, 1.4);
}

void fox(const Painter& p, const RigPalette& c) {
    outlined(p, "M80 106 C102 110 116 88 108 62 C104 72 96 82 84 86 Z", c.fur, c.ink, 3);
    // The light tip lies on the tail but must still come before the torso, like the tail itself.
    filled(p, "M108 62 C110 70 109 76 105 81 C102 76 102 68 108 62 Z", c.light);
    outlined(p, torso, c.fur, c.ink, 3);
    ellipse(p, 60, 92, 13, 14, {c.light});
    standardFeet(p, c.shade, c.ink);
    outlined(p, "M32 42 L33 8 L55 27 Z", c.fur, c.ink, 3);
    outlined(p, "M88 42 L87 8 L65 27 Z", c.fur, c.ink, 3);
    filled(p, "M37 34 L37.5 16 L49 27 Z", c.mask);
    filled(p, "M83 34 L82.5 16 L71 27 Z", c.mask);
    ellipse(p, 60, 47, 30, 24, {c.fur, c.ink, 3});
    // The face patch follows the head's lower half; its upper edge dips at the sides and rises to
    // y 54 in the middle, just under the nose centred at 56.
    filled(p, "M31 50 C38 64 50 67 60 59 C70 67 82 64 89 50 C80 57 70 58 60 54 C50 58 40 57 31 50 Z",
           c.light);
    ellipse(p, 60, 56, 3.6, 2.7, {c.ink});
}

void panda(const Painter& p, const RigPalette& c) {
    ellipses(p, 34, 86, 84, 9, 15, {c.mask, c.ink, 2.5}, 20);
    outlined(p, torso, c.fur, c.ink, 3);
    ellipses(p, 48, 72, 107, 9, 5.5, {c.mask, c.ink, 3});
    circles(p, 36, 84, 27, 9, {c.mask, c.ink, 3});
    ellipse(p, 60, 48, 31, 25, {c.fur, c.ink, 3});
    // These patches form the dark ground for the eyes, which Rig::eyes centres at x 49 and 71, so
    // the two positions belong together.
    ellipses(p, 48, 72, 47, 8, 10, {c.mask}, 28);
    ellipse(p, 60, 56.5, 4, 2.9, {c.mask});
}

void mouse(const Painter& p, const RigPalette& c) {
    tube(p, "M82 104 C108 106 114 82 99 76", c.ink, 6, c.earIn, 2.8);
    outlined(p, "M36 108 C32 88 42 72 60 72 C78 72 88 88 84 108 Z", c.fur, c.ink, 3);
    ellipse(p, 60, 95, 12, 11, {c.light});
    ellipses(p, 50, 70, 108, 7, 4, {c.toes, c.ink, 2.5});
    // Unlike the cat's pointed ears these are full circles, and the head covers their inner edges,
    // so they must precede it.
    circles(p, 31, 89, 26, 15, {c.fur, c.ink, 3});
    circles(p, 31, 89, 26, 9, {c.earIn});
    ellipse(p, 60, 49, 28, 23, {c.fur, c.ink, 3});
    circle(p, 60, 57, 3.4, {c.nose, c.ink, 1.2});
    stroked(p, "M42 57 L27 54 M42 60 L27 63 M78 57 L93 54 M78 60 L93 63", c.detail, 1.4);
}

void goat(const Painter& p, const RigPalette& c) {
    outlined(p, torso, c.fur, c.ink, 3);
    standardBelly(p, c.light);
    standardFeet(p, c.mask, c.ink);
    // Horns and ears all start within the head circle, which is painted after them to hide their
    // roots.
    outlined(p, "M45 27 C38 13 44 5 53 9 C47 13 47 20 51 27 Z", c.horn, c.ink, 2.5);
    outlined(p, "M75 27 C82 13 76 5 67 9 C73 13 73 20 69 27 Z", c.horn, c.ink, 2.5);
    ellipses(p, 28, 92, 46, 13, 6, {c.fur, c.ink, 2.5}, 20);
    circle(p, 60, 49, 26, {c.fur, c.ink, 3});
    ellipse(p, 60, 61, 12, 9, {c.light});
    ellipses(p, 56, 64, 59, 1.6, 1.1, {c.ink});
    // The beard's top edge at y 70 meets the bottom of the muzzle, 61 + 9, and it comes last
    // because it hangs over the head's outline at 75.
    outlined(p, "M55 70 L60 82 L65 70 Z", c.light, c.ink, 2);
}

void hedgehog(const Painter& p, const RigPalette& c) {
    // The same text every time, so it is worked out once.
    static const std::string quills = quillOutline();
    // Here the fur colour goes to the quills, while the body, ears and face on top use the light
    // colour.
    outlined(p, quills, c.fur, c.ink, 2.5);
    outlined(p, "M32 108 C28 84 40 66 60 66 C80 66 92 84 88 108 Z", c.light, c.ink, 3);
    ellipses(p, 49, 71, 108, 7, 4, {c.toes, c.ink, 2.5});
    circles(p, 38, 82, 33, 5.5, {c.light, c.ink, 2.5});
    ellipse(p, 60, 51, 27, 22, {c.light, c.ink, 3});
    circle(p, 60, 59, 3.4, {c.ink});
}

void otter(const Painter& p, const RigPalette& c) {
    outlined(p, "M82 104 C104 108 112 94 108 82 C101 91 93 95 82 95 Z", c.shade, c.ink, 3);
    outlined(p, "M36 108 C32 84 42 66 60 66 C78 66 88 84 84 108 Z", c.fur, c.ink, 3);
    standardBelly(p, c.light);
    // The paws rest on the belly, whose top edge is at y 80, so they follow it.
    ellipses(p, 54, 66, 80, 6.5, 5.5, {c.fur, c.ink, 2.5});
    ellipses(p, 49, 71, 107, 8, 4.5, {c.shade, c.ink, 2.5});
    circles(p, 36, 84, 31, 6, {c.fur, c.ink, 2.5});
    ellipse(p, 60, 47, 28, 23, {c.fur, c.ink, 3});
    ellipse(p, 60, 58, 14, 9, {c.light});
    ellipse(p, 60, 54.5, 4, 2.9, {c.ink});
    stroked(p, "M44 58 L30 55 M44 61 L30 63 M76 58 L90 55 M76 61 L90 63", c.detail, 1.4);
}

} // namespace rigbodies

} // namespace kobble::render
