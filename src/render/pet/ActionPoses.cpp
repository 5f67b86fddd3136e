/*
 * Draws four front-view poses by painting layers back to front. In each, body, face and outfit
 * share one transform so they move together, while the paws, motion marks and stars drawn outside
 * it keep their canvas positions. The frame picks between two variants: `hang` goes by parity,
 * `jump` and `teeter` compare with 0, and `dizzy` turns it into an angle.
 */
#include "render/paint/Painter.hpp"
#include "render/paint/SVGRecorder.hpp"
#include "render/pet/Dressing.hpp"
#include "render/pet/FrontPoses.hpp"
#include "render/rig/Rig.hpp"
#include "render/rig/RigPalette.hpp"
#include "render/rig/RigStrokes.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace kobble::render {
namespace {

using core::Mood;

// "x y" in the recorder's number form.
std::string point(double x, double y) {
    return SVGRecorder::number(x) + " " + SVGRecorder::number(y);
}

// Two turns of a spiral around (cx, 46), from 0.4 out to 5.
std::string spiral(double cx) {
    std::string d;
    for (int i = 0; i <= 24; ++i) {
        // Gives 25 points, 30 degrees apart. Halfway, at i = 12, one turn is done and r is 2.7, so
        // for cx = 49 the text added is " L51.7 46".
        const double f = i / 24.0;
        const double angle = 4 * std::numbers::pi * f;
        const double r = 0.4 + 4.6 * f;
        d += (i == 0 ? "M" : " L") + point(cx + r * std::cos(angle), 46 + r * std::sin(angle));
    }
    return d;
}

} // namespace

void FrontPoses::hang(const PetLook& look, Mood mood, int frame, const Painter& p, const RigPalette& c) {
    const bool reach = frame % 2 != 0;
    // Arms come before the body, so it is painted over their lower ends; the paws come last, over
    // the tips.
    rigstrokes::tube(p, "M43 76 C35 58 29 32 31 9", c.ink, 12, c.fur, 6.5);
    rigstrokes::tube(p, reach ? "M77 76 C88 56 99 30 103 6" : "M77 76 C85 58 91 32 89 9", c.ink, 12, c.fur,
                     6.5);
    const Mood face = mood == Mood::neutral ? Mood::happy : mood;
    p.withTransform(Transform::translation(0, 4), [&] {
        Rig::sitBody(look.kind, p, c);
        Rig::eyes(face, p, c);
        Rig::mouth(face, p, c);
        Dressing::dressed(look, p, c);
    });
    const EllipseStyle paw{.fill = c.fur, .stroke = c.ink, .width = 3};
    p.ellipse(31, 7, 7.5, 5.5, paw);
    p.ellipse(reach ? 103 : 89, reach ? 4 : 7, 7.5, 5.5, paw);
}

void FrontPoses::jump(const PetLook& look, Mood mood, int frame, const Painter& p, const RigPalette& c) {
    const bool leap = frame == 0;
    // The leap is happy in any mood; the crouch keeps the mood, except that neutral becomes sus.
    const Mood face = leap ? Mood::happy : mood == Mood::neutral ? Mood::sus : mood;
    p.withTransform(leap ? scaledAboutFeet(0.92, 1.09) : scaledAboutFeet(1.05, 0.96), [&] {
        Rig::sitBody(look.kind, p, c);
        Rig::eyes(face, p, c);
        Rig::mouth(face, p, c);
        Dressing::dressed(look, p, c);
    });
    if (leap)
        p.path("M46 116 V124 M60 118 V128 M74 116 V124",
               {.stroke = c.accent, .width = 2.5, .cap = LineCap::round});
}

void FrontPoses::teeter(const PetLook& look, int frame, const Painter& p, const RigPalette& c) {
    const bool first = frame == 0;
    // The arms are inside the turn, unlike in `hang`, so they tilt with the body.
    p.withTransform(rigstrokes::turnAbout(first ? -11 : -6, 60, 110), [&] {
        rigstrokes::tube(p, first ? "M40 74 C28 62 22 50 26 36" : "M40 74 C26 76 16 70 12 58", c.ink, 11,
                         c.fur, 6);
        rigstrokes::tube(p, first ? "M80 74 C94 70 104 60 110 48" : "M80 74 C90 60 96 46 92 32", c.ink, 11,
                         c.fur, 6);
        Rig::sitBody(look.kind, p, c);
        Rig::startledEyes(p, c);
        p.path("M88 30 Q92 36 88 39 Q84 36 88 30 Z", {.fill = c.sweat});
        Dressing::dressed(look, p, c);
    });
    p.path(first ? "M18 30 Q12 38 16 46" : "M100 26 Q108 32 106 40",
           {.stroke = c.accent, .width = 2.2, .cap = LineCap::round});
}

void FrontPoses::dizzy(const PetLook& look, int frame, const Painter& p, const RigPalette& c) {
    p.withTransform(scaledAboutFeet(1.05, 0.95), [&] {
        Rig::sitBody(look.kind, p, c);
        for (const double cx : {49.0, 71.0})
            p.path(spiral(cx), {.stroke = c.ink, .width = 1.8, .cap = LineCap::round});
        // A kind without a mouth gets none here either; `mouthDy` shifts the fixed curve to suit
        // the kind.
        if (c.hasMouth) {
            p.path("M53 61 Q56.5 57.5 60 61 Q63.5 64.5 67 61",
                   {.stroke = c.detail,
                    .width = 2,
                    .cap = LineCap::round,
                    .transform = Transform::translation(0, c.mouthDy)});
        }
        Dressing::dressed(look, p, c);
    });
    for (int i = 0; i < 3; ++i) {
        // Stars sit 120 degrees apart and a frame adds 60, so frame 2 would land on the positions
        // of frame 0 (0, 120, 240): two frames loop without a jump.
        const double angle = (120.0 * i + 60.0 * frame) * std::numbers::pi / 180;
        p.path(star(60 + 28 * std::cos(angle), 12 + 6 * std::sin(angle), 5.5),
               {.fill = RGB::opaque(0xF6C445), .stroke = c.ink, .width = 1.3, .join = LineJoin::round});
    }
}

std::string FrontPoses::star(double x, double y, double r) {
    std::string d;
    for (int k = 0; k < 10; ++k) {
        // Ten corners, 36 degrees apart, alternate between tip and notch. For (60, 12) and r = 5.5
        // the first is "M60 6.5", and the next lies 2.475 from the centre.
        const double radius = k % 2 == 0 ? r : 0.45 * r;
        const double angle = k * std::numbers::pi / 5 - std::numbers::pi / 2;
        if (k > 0) d += ' ';
        d += (k == 0 ? "M" : "L") + point(x + radius * std::cos(angle), y + radius * std::sin(angle));
    }
    return d + " Z";
}

} // namespace kobble::render
