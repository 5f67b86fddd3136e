/*
 * Draws the front-view walk and the box a pet hides in, and builds the text for the box. The walk
 * asks for one gait step per frame, paints the whole pet under that step's transform, then paints
 * the raised foot over it under the same transform. The box is layered the other way round: the
 * peeking head comes first, so that the box hides its lower part.
 */
#include "content/text/Localization.hpp"
#include "render/paint/Painter.hpp"
#include "render/pet/Dressing.hpp"
#include "render/pet/FrontPoses.hpp"
#include "render/rig/Rig.hpp"
#include "render/rig/RigPalette.hpp"

#include <cmath>
#include <numbers>
#include <optional>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace kobble::render {
namespace {

using core::Kind;

// One frame of a kind's gait: a scale about the feet, a bob, a turn about the feet (degrees), and
// the lift of the foot off the ground in its colour (none for the kinds that hop or hide their feet).
struct BoxGait {
    // Negative dy and lift move upward. A lift of 0 means that no raised foot is drawn.
    double sx = 1, sy = 1;
    double dx = 0, dy = 0;
    double turn = 0;
    double lift = 0;
    std::optional<RGB> foot = std::nullopt;

    // Scaled first, then moved, then turned.
    Transform body() const {
        return Transform::translation(60, 110)
            .scaled(sx, sy)
            .translated(-60, -110)
            .then(Transform::translation(dx, dy))
            .then(Transform::translation(60, 110).rotated(turn).translated(-60, -110));
    }
};

BoxGait gait(Kind kind, int frame, int frames, const RigPalette& c) {
    // One cycle is a full sine turn, so frames must not be 0. With 8 frames, s is 1 on frame 2 and
    // -1 on frame 6, which sways the pet to both sides while the absolute value bobs it twice.
    const double t = static_cast<double>(frame) / frames * 2 * std::numbers::pi;
    const double s = std::sin(t);
    const double as = std::abs(s);
    // Peaks four times a cycle, giving the small kinds a quicker patter than the two bobs of the
    // others.
    const double twice = std::abs(std::sin(2 * t));
    // Expects a frame already reduced to 0 up to frames - 1; the last one is matched by its exact
    // number.
    const bool ends = frame == 0 || frame == frames - 1;
    switch (kind) {
    case Kind::cat:
    case Kind::dog:
        return {.dy = -5 * as, .turn = 4 * s, .lift = -4, .foot = c.fur};
    case Kind::fox:
        return {.dy = -5 * as, .turn = 4 * s, .lift = -4, .foot = c.shade};
    case Kind::duck:
    case Kind::penguin:
        return {.dx = 2 * s, .dy = -2 * as, .turn = 9 * s, .lift = -3, .foot = c.bill};
    case Kind::parrot:
        return {.dx = 2 * s, .dy = -2 * as, .turn = 9 * s, .lift = -3, .foot = c.fur};
    case Kind::owl:
        return {.dx = 2 * s, .dy = -2 * as, .turn = 9 * s};
    case Kind::hamster:
        return {.dy = -3 * twice, .turn = 2 * s, .lift = -2.5, .foot = c.toes};
    case Kind::mouse:
    case Kind::hedgehog:
        return {.dy = -3 * twice, .turn = 2 * s, .lift = -2.5, .foot = c.fur};
    case Kind::goat:
        return {.dy = -7 * as, .turn = 5 * s, .lift = -5, .foot = c.fur};
    case Kind::panda:
        return {.dx = 1.5 * s, .dy = -1.5 * as, .turn = 4 * s, .lift = -2, .foot = c.mask};
    case Kind::raccoon:
        // Squat, with a constant lean of 4 degrees instead of a sway.
        return {.sx = 1.04, .sy = 0.93, .dx = 1.5 * s, .dy = -2 * as, .turn = 4, .lift = -3, .foot = c.ring};
    case Kind::turtle:
        return {.dx = 0.8 * s, .dy = -as, .turn = 1.5 * s, .lift = -1.5, .foot = c.fur};
    case Kind::capybara:
        return {.dy = -2 * as, .turn = 2 * s, .lift = -2, .foot = c.fur};
    case Kind::otter:
        return {.sx = 1.03 + 0.03 * as,
                .sy = 0.97 - 0.03 * as,
                .dx = 2 * s,
                .dy = -4 * as,
                .lift = -3,
                .foot = c.fur};
    case Kind::frog: {
        // Width makes up for height: squashed to 0.9 it is 1.1 wide, stretched to 1.04 it is 0.96
        // wide. The clamp below allows one hop, in the half of the cycle where s is positive.
        const double m = ends ? 0.9 : 1.04;
        return {.sx = 2 - m, .sy = m, .dy = -14 * std::max(s, 0.0)};
    }
    case Kind::bunny: {
        const double m = ends ? 0.93 : 1.03;
        return {.sx = 2 - m, .sy = m, .dy = -9 * std::max(s, 0.0)};
    }
    }
    return {};
}

} // namespace

void FrontPoses::walk(const PetLook& look, core::Mood mood, int frame, int frames, const Painter& p,
                      const RigPalette& c) {
    const BoxGait step = gait(look.kind, frame, frames, c);
    const Transform body = step.body();
    p.withTransform(body, [&] {
        Rig::sitBody(look.kind, p, c);
        Rig::eyes(mood, p, c);
        Rig::mouth(mood, p, c);
        Dressing::dressed(look, p, c);
    });
    // Each gait that sets a lift also sets a foot colour, so past this point the foot is filled.
    if (step.lift == 0) return;
    const double s = std::sin(static_cast<double>(frame) / frames * 2 * std::numbers::pi);
    // The left foot rises while s is positive and the right one while it is negative. On frame 0 s
    // is 0 and both stay down.
    for (const auto& [x, lifted] : {std::pair{49.0, s > 0}, std::pair{71.0, s < 0}}) {
        if (!lifted) continue;
        p.withTransform(body, [&] {
            p.ellipse(x, 107 + step.lift, 8, 5, {.fill = step.foot, .stroke = c.ink, .width = 3});
        });
    }
}

std::string FrontPoses::boxLabel(const std::string& name) {
    const std::string label = content::L("{name}'s", {{"name", name}});
    std::string upper;
    // ICU uppercases whole Unicode text, which may grow ("ß" becomes "SS"). The root locale keeps
    // the result independent of the user's language, so "i" becomes a plain "I" even under Turkish
    // settings.
    icu::UnicodeString::fromUTF8(label).toUpper(icu::Locale::getRoot()).toUTF8String(upper);
    return upper;
}

void FrontPoses::box(const std::optional<std::string>& label, bool peekEyes, int frame, const Painter& p,
                     const RigPalette& c) {
    // The box has fixed colours, so it looks alike for every pet; the palette colours only the
    // head and eyes.
    const RGB face = RGB::opaque(0xD9A86C);
    const RGB shade = RGB::opaque(0xB98A4E);
    const RGB line = RGB::opaque(0x241F2B);
    if (peekEyes) {
        // The eyes glance left on even frames and right on odd ones. The pupils shift by 2.6
        // against 2 for the whites, so they also move within the eye.
        const double dx = frame % 2 == 0 ? -2 : 2;
        p.ellipse(60, 50, 24, 13, {.fill = c.fur, .stroke = line, .width = 3});
        // A transparent eye colour, or one equal to the ink, is replaced by white.
        const bool ownWhite = c.eye.a > 0 && c.eye != c.ink;
        const RGB white = ownWhite ? c.eye : RGB::white;
        for (const double x : {50.0, 70.0})
            p.ellipse(x + dx, 47, 3.5, 4.5, {.fill = white, .stroke = line, .width = 1.5});
        for (const double x : {50.0, 70.0})
            p.circle(x + 1.3 * dx, 48, 1.6, {.fill = c.pupil});
    }
    // The head reaches from y 37 to 63, so this rim and the front below it cover everything but
    // its top.
    p.path("M24 60 L32 56 L88 56 L96 60 Z",
           {.fill = shade, .stroke = line, .width = 3, .join = LineJoin::round});
    p.rect(18, 60, 84, 50, {.rx = 3, .fill = face, .stroke = line, .width = 3});
    p.path("M18 60 L8 50 M102 60 L112 50", {.stroke = line, .width = 3, .cap = LineCap::round});
    p.path("M60 60 V72", {.stroke = shade, .width = 3});
    if (label) p.text(*label, 34, 92, 13, line, true);
}

} // namespace kobble::render
