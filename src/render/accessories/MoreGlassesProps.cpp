/*
 * Holds the drawing functions for the second catalogue's eyewear and props and exposes them as one
 * table through glassesAndProps. Eyewear is built around lens centres at x 49 and 71, mirrored
 * about x 60, and mostly ends with bridge, which closes the gap between the lenses. Props use
 * fixed coordinates and ignore the head anchors. Parts are painted from back to front, and nothing
 * is kept between calls.
 */
#include "render/accessories/MoreCatalogue.hpp"
#include "render/outfits/Clothes.hpp"
#include "render/paint/SVGRecorder.hpp"

#include <array>
#include <cmath>
#include <numbers>

// The glasses and face pieces of the second catalogue, on the eye line, and the props it holds
// on the right-hand side.

namespace kobble::render::more {
namespace {

using catalogue::line;
using catalogue::outlined;
using catalogue::Piece;
using catalogue::withAlpha;

// The bridge between the lenses, x 57 to 63, on a line given relative to the eye line e.
void bridge(const Piece& x, const char* pattern, RGB color, double width) {
    x.p.path(Piece::d(pattern, {{'e', x.a.eyes}}), line(color, width));
}

void aviators(const Piece& x) {
    for (const double cx : {49.0, 71.0}) {
        // The lens is flat on top at e−5, and its two lower corners are rounded by curves that
        // meet at (x, e+7). The frame stays gold; only the glass takes the piece's colour.
        x.p.path(Piece::d("M l,e-5 H r Q r,e+7 x,e+7 Q l,e+7 l,e-5 Z",
                          {{'l', cx - 8}, {'e', x.a.eyes}, {'r', cx + 8}, {'x', cx}}),
                 {.fill = withAlpha(x.c, 0.8), .stroke = gold, .width = 1.8, .join = LineJoin::round});
    }
    bridge(x, "M57 e-4 H63", gold, 1.8);
}

void starglasses(const Piece& x) {
    for (const double cx : {49.0, 71.0}) {
        std::string d;
        // Ten corners 36 degrees apart alternate between radius 9 and 4, which makes five points.
        // Subtracting a quarter turn puts the first at the top, (cx, e−9). The divisor must stay
        // 10.0, as integer division would give 0 for each i and collapse the star.
        for (int i = 0; i < 10; ++i) {
            const double r = i % 2 == 0 ? 9 : 4;
            const double angle = i / 10.0 * 2 * std::numbers::pi - std::numbers::pi / 2;
            d += (i == 0 ? "M" : "L") + SVGRecorder::number(cx + r * std::cos(angle)) + " " +
                 SVGRecorder::number(x.a.eyes + r * std::sin(angle)) + " ";
        }
        x.p.path(d + "Z", outlined(withAlpha(x.c, 0.85), x.ink(), 1.6, LineJoin::round));
    }
    bridge(x, "M57 e H63", x.ink(), 1.8);
}

void cateye(const Piece& x) {
    // s mirrors the lens: on the left a, b and c are 56, 42 and 39, on the right 64, 78 and 81. So
    // a is the corner by the nose and c the raised outer tip at e−7.
    for (const auto& [cx, s] : {std::pair{49.0, -1.0}, std::pair{71.0, 1.0}}) {
        x.p.path(
            Piece::d("M a,e+1 Q x,e+9 b,e+2 L c,e-7 Q x,e-6 a,e+1 Z",
                     {{'a', cx - 7 * s}, {'e', x.a.eyes}, {'x', cx}, {'b', cx + 7 * s}, {'c', cx + 10 * s}}),
            {.fill = withAlpha(RGB::white, 0.25), .stroke = x.c, .width = 2.2, .join = LineJoin::round});
    }
    bridge(x, "M57 e-1 H63", x.c, 2);
}

void eyepatch(const Piece& x) {
    const double h = x.h();
    x.p.path(Piece::d("M l,e-12 L r,e+4", {{'l', 60 - h}, {'e', x.a.eyes}, {'r', 60 + h}}),
             line(x.ink(), 1.6));
    // The patch sits on the left lens centre alone and is painted over the strap.
    x.p.ellipse(49, x.a.eyes, 7.5, 6.5, {.fill = x.c, .stroke = x.ink(), .width = 1.6});
}

void halfmoon(const Piece& x) {
    for (const double cx : {49.0, 71.0}) {
        // Reaches from e−2 to e+10, so most of the lens hangs below the eye line.
        x.p.path(Piece::d("M l,e-2 H r V e+1 Q r,e+10 x,e+10 Q l,e+10 l,e+1 Z",
                          {{'l', cx - 8}, {'e', x.a.eyes}, {'r', cx + 8}, {'x', cx}}),
                 {.fill = withAlpha(cream, 0.3), .stroke = x.c, .width = 2.2, .join = LineJoin::round});
    }
    bridge(x, "M57 e-1 H63", x.c, 2);
}

// An empty fill gives bare rings, as daisyglasses uses; bowglasses passes a faint cream instead.
void roundLenses(const Piece& x, std::optional<RGB> fill) {
    for (const double cx : {49.0, 71.0})
        x.p.circle(cx, x.a.eyes, 8, {.fill = fill, .stroke = x.c, .width = 2.2});
    bridge(x, "M57 e H63", x.c, 2);
}

void bowglasses(const Piece& x) {
    roundLenses(x, withAlpha(cream, 0.2));
    // Spans x 53 to 67 and therefore hides the bridge that roundLenses has just painted.
    x.p.path(Piece::d("M60 e L53 e-6 L53 e+6 Z M60 e L67 e-6 L67 e+6 Z", {{'e', x.a.eyes}}),
             outlined(x.c, x.ink(), 1.4, LineJoin::round));
}

void daisyglasses(const Piece& x) {
    roundLenses(x, std::nullopt);
    Clothes::daisy(x.p, 41, x.a.eyes - 8, 0.7, cream, x.ink());
}

void butterflyglasses(const Piece& x) {
    const double e = x.a.eyes;
    const EllipseStyle wing{.fill = withAlpha(x.c, 0.55), .stroke = x.ink(), .width = 1.8};
    // Copies the shared wing style and adds a turn about the ellipse's own centre, so cx and cy
    // must be the same values as those given to the ellipse call.
    const auto turned = [&](double cx, double cy, double degrees) {
        EllipseStyle style = wing;
        style.transform = Transform::translation(cx, cy).rotated(degrees).translated(-cx, -cy);
        return style;
    };
    // s mirrors position and angle together: the upper wings are centred on x 47.5 and 72.5,
    // turned by 20 and −20 degrees.
    for (const double s : {-1.0, 1.0}) {
        x.p.ellipse(60 + 12.5 * s, e - 3, 7.5, 5.2, turned(60 + 12.5 * s, e - 3, -20 * s));
        x.p.ellipse(60 + 10.5 * s, e + 4.5, 5.5, 4, turned(60 + 10.5 * s, e + 4.5, 20 * s));
    }
    bridge(x, "M57 e H63", x.ink(), 1.8);
}

void flowerglasses(const Piece& x) {
    const double e = x.a.eyes;
    for (const double cx : {49.0, 71.0}) {
        for (int k = 0; k < 6; ++k) {
            const double a = k * std::numbers::pi / 3;
            // Sine for x and minus cosine for y put petal 0 straight above the centre.
            // Neighbouring petals are 6.2 apart but 7.2 across, so they overlap into a closed
            // ring.
            x.p.circle(cx + 6.2 * std::sin(a), e - 6.2 * std::cos(a), 3.6,
                       {.fill = x.c, .stroke = x.ink(), .width = 1.4});
        }
        // Painted last to cover the petals' inner ends, which reach to 2.6 from the centre; they
        // still show faintly through the alpha of 0.6.
        x.p.circle(cx, e, 5.4, {.fill = withAlpha(cream, 0.6), .stroke = x.ink(), .width = 1.4});
    }
}

void balloon(const Piece& x) {
    // The string goes first because its top end at y 58 lies inside the balloon, whose lower edge
    // is at 58.5.
    x.p.path("M93 100 C99 86 92 72 100 58", line(x.ink(), 1.2));
    x.p.ellipse(100, 46, 10, 12.5, {.fill = x.c, .stroke = x.ink(), .width = 2});
    x.p.path("M98 58.5 L102 58.5 L100 61 Z", outlined(x.c, x.ink(), 1));
    x.p.ellipse(96.5, 41, 2.5, 4, {.fill = withAlpha(RGB::white, 0.5)});
}

void ukulele(const Piece& x) {
    x.p.path("M90 92 L106 70", line(x.ink(), 4.5, LineCap::round));
    x.p.path("M90 92 L106 70", line(RGB::opaque(0x8B5A2B), 2.5, LineCap::round));
    // The body is painted over the lower end of the neck, so the neck seems to grow out of it.
    x.p.circle(88, 96, 8, {.fill = x.c, .stroke = x.ink(), .width = 2});
    x.p.circle(94, 88, 6, {.fill = x.c, .stroke = x.ink(), .width = 2});
    x.p.circle(89, 95, 2.4, {.fill = x.ink()});
}

void camera(const Piece& x) {
    x.p.rect(82, 86, 22, 15, {.rx = 3, .fill = x.c, .stroke = x.ink(), .width = 2});
    x.p.rect(86, 83, 7, 4, {.rx = 1, .fill = x.c, .stroke = x.ink(), .width = 1.4});
    x.p.circle(93, 93.5, 5, {.fill = RGB::opaque(0x22356F), .stroke = x.ink(), .width = 1.6});
    x.p.circle(94.5, 92, 1.4, {.fill = RGB::white});
}

void icecream(const Piece& x) {
    x.p.path("M88 92 L94 108 L100 92 Z", outlined(RGB::opaque(0xE0B47A), x.ink(), 1.8, LineJoin::round));
    x.p.path("M90 96 L96 94 M91 100 L97 98", line(RGB::opaque(0xB98A4E), 1));
    // The scoops are stacked from the bottom up: this one covers the cone's rim at y 92, and the
    // next overlaps its top.
    x.p.circle(94, 88, 6.5, {.fill = x.c, .stroke = x.ink(), .width = 1.8});
    x.p.circle(94, 80, 5, {.fill = cream, .stroke = x.ink(), .width = 1.6});
    x.p.circle(95, 75, 1.8, {.fill = RGB::opaque(0xE5484D)});
}

void skateboard(const Piece& x) {
    // The turn is about the board's centre, (80 + 14, 96 + 3). The wheels below are not part of it
    // and are given in tilted positions: 15 across and 7 up is about 25 degrees, so a new angle
    // needs new wheel positions.
    x.p.rect(80, 96, 28, 6,
             {.rx = 3,
              .fill = x.c,
              .stroke = x.ink(),
              .width = 2,
              .transform = Transform::translation(94, 99).rotated(-25).translated(-94, -99)});
    for (const auto& [cx, cy] : {std::pair{86.0, 106.0}, std::pair{101.0, 99.0}}) {
        x.p.circle(cx, cy, 2.6, {.fill = RGB::opaque(0xFFD66B), .stroke = x.ink(), .width = 1.2});
    }
}

constexpr std::array<catalogue::Entry, 14> kMoreGlassesProps{{
    {"aviators", aviators},
    {"starglasses", starglasses},
    {"cateye", cateye},
    {"eyepatch", eyepatch},
    {"balloon", balloon},
    {"ukulele", ukulele},
    {"camera", camera},
    {"icecream", icecream},
    {"skateboard", skateboard},
    {"halfmoon", halfmoon},
    {"bowglasses", bowglasses},
    {"daisyglasses", daisyglasses},
    {"butterflyglasses", butterflyglasses},
    {"flowerglasses", flowerglasses},
}};

} // namespace

// The span points into a constant array that lasts as long as the program, so callers may keep it.
std::span<const catalogue::Entry> glassesAndProps() {
    return kMoreGlassesProps;
}

} // namespace kobble::render::more
