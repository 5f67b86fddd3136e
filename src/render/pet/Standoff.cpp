/*
 * Draws the angry, puffed-up front pose. One transform about the feet enlarges and tips the whole
 * pet, and inside it the layers are painted back to front: wings or raised fur, then body, eyes,
 * mouth and garments. The kind decides which of these extras appear, and the fur outlines are
 * built as zigzag path text.
 */
#include "render/paint/Painter.hpp"
#include "render/paint/SVGRecorder.hpp"
#include "render/pet/Dressing.hpp"
#include "render/pet/FrontPoses.hpp"
#include "render/rig/Rig.hpp"
#include "render/rig/RigPalette.hpp"
#include "render/rig/RigStrokes.hpp"

#include <cmath>
#include <numbers>
#include <optional>

namespace kobble::render {
namespace {

using core::Kind;

// A closed zigzag of n + 1 points on an oval around (cx, cy), roots at `root` and tips at `tip`
// times the radii, from `from` degrees over `sweep` degrees, closed through `close`.
std::string zigzag(int n, double root, double tip, double from, double sweep, double cx, double cy, double rx,
                   double ry, const char* close) {
    std::string d;
    // Even points are roots and odd ones tips, so n has to be even for the line to end on a root;
    // both callers pass twice a spike count. With n 14, from 150 and sweep 240, point 7 is a tip
    // at 270 degrees, straight up because y grows downward.
    for (int i = 0; i <= n; ++i) {
        const double factor = i % 2 == 0 ? root : tip;
        const double angle = (from + sweep * i / n) * std::numbers::pi / 180;
        d += i == 0 ? "M" : " L";
        d += SVGRecorder::number(cx + rx * factor * std::cos(angle)) + " " +
             SVGRecorder::number(cy + ry * factor * std::sin(angle));
    }
    return d + close;
}

// Wings spread wide by the birds: the bounding box of the left wing, its turn, and the fill.
struct Wings {
    double left, top, width, height, turn;
};

std::optional<Wings> wings(Kind kind) {
    switch (kind) {
    case Kind::duck:
        return Wings{4, 64, 34, 16, -28};
    case Kind::penguin:
        return Wings{12, 51, 14, 38, 55};
    case Kind::owl:
        return Wings{10, 45, 16, 42, 50};
    case Kind::parrot:
        return Wings{10, 47, 16, 42, 48};
    default:
        return std::nullopt;
    }
}

// Zero means no raised fur. A kind that is not listed gets 11 spikes.
int spikes(Kind kind) {
    switch (kind) {
    case Kind::panda:
    case Kind::capybara:
        return 7;
    case Kind::hedgehog:
        return 15;
    case Kind::frog:
    case Kind::turtle:
    case Kind::duck:
    case Kind::penguin:
    case Kind::owl:
    case Kind::parrot:
        return 0;
    default:
        return 11;
    }
}

void extras(Kind kind, const Painter& p, const RigPalette& c) {
    if (const auto w = wings(kind)) {
        const RGB fill = kind == Kind::duck || kind == Kind::penguin ? c.fur : c.shade;
        const double cy = w->top + w->height / 2;
        // The second wing mirrors the first about x 60: the duck's centres are 4 + 17 = 21 and 120
        // - 4 - 17 = 99, with opposite turns.
        for (const auto& [cx, turn] : {std::pair{w->left + w->width / 2, w->turn},
                                      std::pair{120 - w->left - w->width / 2, -w->turn}}) {
            rigstrokes::ellipse(p, cx, cy, w->width / 2, w->height / 2,
                                {.fill = fill, .stroke = c.ink, .width = 2.5}, turn);
        }
        return;
    }
    if (spikes(kind) > 0) FrontPoses::hackles(p, c, spikes(kind));
    if (kind == Kind::cat) rigstrokes::tube(p, "M84 104 C104 100 110 70 100 38", c.ink, 18, c.fur, 12);
}

} // namespace

void FrontPoses::standoff(const PetLook& look, int frame, const Painter& p, const RigPalette& c) {
    const double sx = frame == 0 ? 1.07 : 1.11;
    // The hamster swells more in height than in width (1.07 by 1.14 on frame 0), the others
    // slightly less (1.07 by about 1.05).
    const double sy = look.kind == Kind::hamster ? sx + 0.07 : 0.98 * sx;
    // Scale and turn share the pivot (60, 110), so the feet stay on the ground while the rest
    // grows and tips.
    const Transform puff = Transform::translation(60, 110).scaled(sx, sy).translated(-60, -110).then(
        rigstrokes::turnAbout(5, 60, 110));
    p.withTransform(puff, [&] {
        // Painted before the body, which then covers the roots of the fur and wings.
        extras(look.kind, p, c);
        Rig::sitBody(look.kind, p, c);
        Rig::eyes(core::Mood::angry, p, c);
        if (c.hasMouth) {
            // The mouth and its two teeth move together by the kind's own offset, and the teeth
            // come second to lie on top of the mouth.
            p.withTransform(Transform::translation(0, c.mouthDy), [&] {
                p.path("M52 58 Q60 54 68 58 Q60 69 52 58 Z",
                       {.fill = c.mouth, .stroke = c.ink, .width = 1.6, .join = LineJoin::round});
                p.path("M55 57.6 L56.8 62 L58.4 57 Z M65 57.6 L63.2 62 L61.6 57 Z",
                       {.fill = c.white, .stroke = c.ink, .width = 1, .join = LineJoin::round});
            });
        } else if (look.kind == Kind::frog) {
            const bool wide = frame != 0;
            p.ellipse(60, 67, wide ? 15 : 12, wide ? 9 : 7, {.fill = c.light, .stroke = c.ink, .width = 2.5});
        }
        Dressing::dressed(look, p, c);
    });
}

void FrontPoses::hackles(const Painter& p, const RigPalette& c, int spikes) {
    const PathStyle fur{.fill = c.fur, .stroke = c.ink, .width = 3, .join = LineJoin::round};
    p.path(zigzag(2 * spikes, 0.96, 1.34, 150, 240, 60, 84, 29, 26, " L60 104 Z"), fur);
    // The crown gets fewer spikes than the body, in integer division: 15 gives 8, 11 gives 6, and
    // 7 falls back to 5. Its arc from 195 to 345 degrees stays above the centre of the head.
    const int m = spikes >= 8 ? spikes / 2 + 1 : 5;
    p.path(zigzag(2 * m, 0.96, 1.24, 195, 150, 60, 47, 31, 26, " L60 60 Z"), fur);
}

} // namespace kobble::render
