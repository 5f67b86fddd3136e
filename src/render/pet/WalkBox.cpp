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

// One frame of a kind's gait: the body transform and the lift of the foot off the ground (none
// for the kinds that hop or hide their feet).
struct Step {
    Transform body;
    double lift = 0;
    std::optional<RGB> foot;
};

Step step(Kind kind, int frame, int frames, const RigPalette& c) {
    const double t = static_cast<double>(frame) / frames * 2 * std::numbers::pi;
    const double s = std::sin(t);
    const double as = std::abs(s);
    const double twice = std::abs(std::sin(2 * t));
    const bool ends = frame == 0 || frame == frames - 1;
    std::optional<std::pair<double, double>> scale;
    double dx = 0, dy = 0, turn = 0, lift = 0;
    std::optional<RGB> foot;
    switch (kind) {
    case Kind::cat:
    case Kind::dog:
    case Kind::fox:
        dy = -5 * as, turn = 4 * s, lift = -4, foot = kind == Kind::fox ? c.shade : c.fur;
        break;
    case Kind::duck:
    case Kind::penguin:
    case Kind::parrot:
    case Kind::owl:
        dx = 2 * s, dy = -2 * as, turn = 9 * s;
        if (kind != Kind::owl) lift = -3, foot = kind == Kind::parrot ? c.fur : c.bill;
        break;
    case Kind::hamster:
    case Kind::mouse:
    case Kind::hedgehog:
        dy = -3 * twice, turn = 2 * s, lift = -2.5, foot = kind == Kind::hamster ? c.toes : c.fur;
        break;
    case Kind::goat:
        dy = -7 * as, turn = 5 * s, lift = -5, foot = c.fur;
        break;
    case Kind::panda:
        dx = 1.5 * s, dy = -1.5 * as, turn = 4 * s, lift = -2, foot = c.mask;
        break;
    case Kind::raccoon:
        scale = {1.04, 0.93}, dx = 1.5 * s, dy = -2 * as, turn = 4, lift = -3, foot = c.ring;
        break;
    case Kind::turtle:
        dx = 0.8 * s, dy = -as, turn = 1.5 * s, lift = -1.5, foot = c.fur;
        break;
    case Kind::capybara:
        dy = -2 * as, turn = 2 * s, lift = -2, foot = c.fur;
        break;
    case Kind::otter:
        scale = {1.03 + 0.03 * as, 0.97 - 0.03 * as}, dx = 2 * s, dy = -4 * as, lift = -3, foot = c.fur;
        break;
    case Kind::frog: {
        const double m = ends ? 0.9 : 1.04;
        scale = {2 - m, m}, dy = -14 * std::max(s, 0.0);
        break;
    }
    case Kind::bunny: {
        const double m = ends ? 0.93 : 1.03;
        scale = {2 - m, m}, dy = -9 * std::max(s, 0.0);
        break;
    }
    }
    // Scale about the feet first, then the bob, then the turn about the feet.
    Transform body;
    if (scale)
        body = Transform::translation(60, 110).scaled(scale->first, scale->second).translated(-60, -110);
    body = body.then(Transform::translation(dx, dy));
    if (turn != 0) body = body.then(Transform::translation(60, 110).rotated(turn).translated(-60, -110));
    return {body, foot ? lift : 0, foot};
}

} // namespace

void FrontPoses::walk(const PetLook& look, core::Mood mood, int frame, int frames, const Painter& p,
                      const RigPalette& c) {
    const Step gait = step(look.kind, frame, frames, c);
    p.withTransform(gait.body, [&] {
        Rig::sitBody(look.kind, p, c);
        Rig::eyes(mood, p, c);
        Rig::mouth(mood, p, c);
        Dressing::dressed(look, p, c);
    });
    if (gait.lift == 0) return;
    const double s = std::sin(static_cast<double>(frame) / frames * 2 * std::numbers::pi);
    for (const auto [x, lifted] : {std::pair{49.0, s > 0}, std::pair{71.0, s < 0}}) {
        if (!lifted) continue;
        p.withTransform(gait.body, [&] {
            p.ellipse(x, 107 + gait.lift, 8, 5, {.fill = gait.foot, .stroke = c.ink, .width = 3});
        });
    }
}

std::string FrontPoses::boxLabel(const std::string& name) {
    const std::string label = content::L("{name}'s", {{"name", name}});
    std::string upper;
    icu::UnicodeString::fromUTF8(label).toUpper(icu::Locale::getRoot()).toUTF8String(upper);
    return upper;
}

void FrontPoses::box(const std::optional<std::string>& label, bool peekEyes, int frame, const Painter& p,
                     const RigPalette& c) {
    const RGB face = RGB::opaque(0xD9A86C);
    const RGB shade = RGB::opaque(0xB98A4E);
    const RGB line = RGB::opaque(0x241F2B);
    if (peekEyes) {
        const double dx = frame % 2 == 0 ? -2 : 2;
        p.ellipse(60, 50, 24, 13, {.fill = c.fur, .stroke = line, .width = 3});
        const bool ownWhite = c.eye.a > 0 && c.eye != c.ink;
        const RGB white = ownWhite ? c.eye : RGB::white;
        for (const double x : {50.0, 70.0})
            p.ellipse(x + dx, 47, 3.5, 4.5, {.fill = white, .stroke = line, .width = 1.5});
        for (const double x : {50.0, 70.0})
            p.circle(x + 1.3 * dx, 48, 1.6, {.fill = c.pupil});
    }
    p.path("M24 60 L32 56 L88 56 L96 60 Z",
           {.fill = shade, .stroke = line, .width = 3, .join = LineJoin::round});
    p.rect(18, 60, 84, 50, {.rx = 3, .fill = face, .stroke = line, .width = 3});
    p.path("M18 60 L8 50 M102 60 L112 50", {.stroke = line, .width = 3, .cap = LineCap::round});
    p.path("M60 60 V72", {.stroke = shade, .width = 3});
    if (label) p.text(*label, 34, 92, 13, line, true);
}

} // namespace kobble::render
