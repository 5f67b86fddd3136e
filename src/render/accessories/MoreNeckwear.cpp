/*
 * Draws thirteen pieces of neckwear, each by its own function, and lists them by name in one table
 * that neckwear() hands out. Each function takes a Piece and paints through x.p, measuring heights
 * from x.a.neck, where a larger y is lower; the shapes centre on x 60. Later shapes cover earlier
 * ones, so the order of the calls within a function is part of the picture. In the path templates
 * upper-case letters are path commands and lower-case letters are keys, filled from the list
 * passed along.
 */
#include "render/accessories/MoreCatalogue.hpp"
#include "render/outfits/Clothes.hpp"

#include <array>
#include <cmath>
#include <numbers>

// The necklaces, collars and scarves of the second catalogue, on the neck line between x 33 and 87.

namespace kobble::render::more {
namespace {

using catalogue::line;
using catalogue::outlined;
using catalogue::Piece;
using catalogue::withAlpha;

// The point at `t` on the neck curve from (x0, y0) through control (60, yc) to (120 − x0, y0).
Point onCurve(double x0, double y0, double yc, double t) {
    // The control's x of 60 makes the curve symmetric: t and 1 − t give mirrored points. At t =
    // 0.5 the y is halfway between y0 and yc, so neck − 2 and neck + 12 give neck + 5.
    const double u = 1 - t;
    return {u * u * x0 + 2 * t * u * 60 + t * t * (120 - x0), u * u * y0 + 2 * t * u * yc + t * t * y0};
}

void lei(const Piece& x) {
    static constexpr std::array<RGB, 4> colours{RGB::opaque(0xF28B82), RGB::opaque(0xFFD66B),
                                                RGB::opaque(0xFAF7F0), RGB::opaque(0xF472B6)};
    for (int i = 0; i <= 8; ++i) {
        const double t = i / 8.0;
        const double cx = 40 + 40 * t;
        const double cy = x.a.neck - 3 + 9 * std::sin(std::numbers::pi * t);
        x.p.circle(cx, cy, 3.4,
                   {.fill = colours[static_cast<std::size_t>(i % 4)], .stroke = x.ink(), .width = 1});
        x.p.circle(cx, cy, 1, {.fill = gold});
    }
}

// The ribbon goes first because its lower ends, at neck + 10, lie inside the disc that is painted
// over them.
void medal(const Piece& x) {
    const std::initializer_list<std::pair<char, double>> n{{'n', x.a.neck}};
    x.p.path(Piece::d("M50 n-4 L58 n+10 M70 n-4 L62 n+10", n), line(x.c, 3.5, LineCap::round));
    x.p.circle(60, x.a.neck + 15, 6.5, {.fill = gold, .stroke = x.ink(), .width = 2});
    x.p.path(Piece::d("M60 n+11 L61.4 n+14 L64.4 n+14.3 L62.1 n+16.2 L62.9 n+19.2 L60 n+17.6 L57.1 n+19.2 "
                      "L57.9 n+16.2 L55.6 n+14.3 L58.6 n+14 Z",
                      n),
             {.fill = cream});
}

// The cord's control point is at neck + 6, but the curve itself only dips to neck + 2, halfway
// from its ends; the bell's top, at neck + 5, is placed by that.
void bell(const Piece& x) {
    const std::initializer_list<std::pair<char, double>> n{{'n', x.a.neck}};
    x.p.path(Piece::d("M42 n-2 Q60 n+6 78 n-2", n), line(x.c, 4, LineCap::round));
    x.p.path(Piece::d("M55 n+11 C55 n+3 65 n+3 65 n+11 Z", n), outlined(gold, x.ink(), 1.6));
    x.p.circle(60, x.a.neck + 11.5, 1.6, {.fill = x.ink()});
}

void pearls(const Piece& x) {
    for (int i = 0; i <= 10; ++i) {
        const double t = i / 10.0;
        x.p.circle(42 + 36 * t, x.a.neck - 2 + 8 * std::sin(std::numbers::pi * t), 2.4,
                   {.fill = x.c, .stroke = withAlpha(x.ink(), 0.6), .width = 0.8});
    }
}

void ruffle(const Piece& x) {
    const double n = x.a.neck;
    std::string d = Piece::d("M40 n-3", {{'n', n}});
    for (int i = 0; i < 8; ++i) {
        // Each scallop ends at px with its control point halfway back, at px − 2.5. The eighth
        // ends at x 80, where the closing piece takes over, so another count needs another step.
        const double px = 45 + 5 * i;
        d += " " + Piece::d("Q c,n+9 x,y",
                            {{'c', px - 2.5}, {'n', n}, {'x', px}, {'y', n + (i % 2 == 0 ? 1 : -1)}});
    }
    // Runs back along the neck to the start, so the frill is one closed shape that fills and
    // outlines in one go.
    d += " " + Piece::d("L80 n-4 Q60 n+2 40 n-3 Z", {{'n', n}});
    x.p.path(d, outlined(x.c, x.ink(), 1.6, LineJoin::round));
}

void neckphones(const Piece& x) {
    const std::string band = Piece::d("M40 n-2 Q60 n+12 80 n-2", {{'n', x.a.neck}});
    // The same curve is stroked twice, wide in ink and then narrower in colour, which leaves an
    // ink edge of (5 − 2.6) / 2 = 1.2 on either side.
    x.p.path(band, line(x.ink(), 5, LineCap::round));
    x.p.path(band, line(x.c, 2.6, LineCap::round));
    // The cups span 33 to 43 and 77 to 87, mirrored about 60, and hide the band's ends at 40 and
    // 80.
    for (const double left : {33.0, 77.0})
        x.p.rect(left, x.a.neck - 6, 10, 13, {.rx = 4, .fill = x.c, .stroke = x.ink(), .width = 1.8});
}

void daisychain(const Piece& x) {
    x.p.path(Piece::d("M40 n-2 Q60 n+12 80 n-2", {{'n', x.a.neck}}),
             line(RGB::opaque(0x3E9B4F), 1.6, LineCap::round));
    for (int i = 0; i < 5; ++i) {
        // The arguments repeat the stem's end and control points above; change both together or
        // the daisies leave the stem. t runs 0.12, 0.31, 0.5, 0.69, 0.88, which puts the third at
        // the centre.
        const Point at = onCurve(40, x.a.neck - 2, x.a.neck + 12, 0.12 + 0.19 * i);
        Clothes::daisy(x.p, at.x, at.y, 0.8, x.c, x.ink());
    }
}

// The chain dips to neck + 4 and the heart is anchored 5 below that. The cream dot comes last, or
// the heart would cover it.
void heartlocket(const Piece& x) {
    x.p.path(Piece::d("M44 n-2 Q60 n+10 76 n-2", {{'n', x.a.neck}}), line(gold, 1.8, LineCap::round));
    Clothes::heart(x.p, 60, x.a.neck + 9, 1.1, x.c, x.ink());
    x.p.circle(56, x.a.neck + 6, 1.4, {.fill = cream});
}

void shellnecklace(const Piece& x) {
    x.p.path(Piece::d("M40 n-2 Q60 n+12 80 n-2", {{'n', x.a.neck}}),
             line(RGB::opaque(0xB98A4E), 1.4, LineCap::round));
    for (int i = 0; i < 6; ++i) {
        // Six values of t from 0.1 to 0.9, evenly about 0.5, so the shells pair up and none hangs
        // at the centre.
        const Point at = onCurve(40, x.a.neck - 2, x.a.neck + 12, 0.1 + 0.16 * i);
        const std::initializer_list<std::pair<char, double>> v{
            {'l', at.x - 4}, {'y', at.y}, {'r', at.x + 4}, {'x', at.x}, {'a', at.x - 2.8}, {'b', at.x + 2.8}};
        // The ends are 8 apart and the radius is 4, so the arc is a half circle; the sweep flag of
        // 0 sends it below the cord, with the flat side on top.
        x.p.path(Piece::d("M l,y A4 4 0 0 0 r,y Z", v), outlined(x.c, x.ink(), 1.2, LineJoin::round));
        // The ribs stop at the rim: the slanted ones reach 2.8 across and 2.8 down, a length of
        // about 3.96 against the radius of 4.
        x.p.path(Piece::d("M x,y L a,y+2.8 M x,y L b,y+2.8 M x,y L x,y+4", v),
                 line(withAlpha(x.ink(), 0.55), 0.8));
    }
}

void choker(const Piece& x) {
    const std::initializer_list<std::pair<char, double>> n{{'n', x.a.neck}};
    const std::string band = Piece::d("M44 n-3 Q60 n+5 76 n-3", n);
    x.p.path(band, line(x.ink(), 5.2, LineCap::round));
    x.p.path(band, line(x.c, 3.2, LineCap::round));
    // The link starts at neck + 1, the lowest point of the band's centre line, and leads down to
    // the heart.
    x.p.path(Piece::d("M60 n+1 V n+4.5", n), line(gold, 1.2));
    Clothes::heart(x.p, 60, x.a.neck + 8, 0.55, gold, x.ink());
}

void beadnecklace(const Piece& x) {
    // Built on each call, since the first colour is the piece's own. With a cycle of five, beads
    // 0, 5 and 10 take it: both ends and the largest one in the middle.
    const std::array<RGB, 5> colours{x.c, RGB::opaque(0x8FE3CF), RGB::opaque(0xFFD66B), RGB::opaque(0xB79CED),
                                     cream};
    for (int i = 0; i <= 10; ++i) {
        const double t = i / 10.0;
        const double s = std::sin(std::numbers::pi * t);
        const double cx = 40 + 40 * t;
        const double cy = x.a.neck - 2 + 10 * s;
        // Beads grow with the sag, from 2.5 at the ends to 3.4 in the middle; the highlight's
        // offset grows with them.
        const double r = 2.5 + 0.9 * s;
        x.p.circle(cx, cy, r,
                   {.fill = colours[static_cast<std::size_t>(i % 5)],
                    .stroke = withAlpha(x.ink(), 0.65),
                    .width = 0.9});
        x.p.circle(cx - 0.35 * r, cy - 0.35 * r, 0.6, {.fill = withAlpha(RGB::white, 0.8)});
    }
}

void silkscarf(const Piece& x) {
    const double n = x.a.neck;
    const std::initializer_list<std::pair<char, double>> nv{{'n', n}};
    // Both long edges use the same curve 5 apart, which keeps the cloth equally deep all along.
    x.p.path(Piece::d("M41 n-4 Q60 n+6 79 n-4 L79 n+1 Q60 n+11 41 n+1 Z", nv),
             outlined(x.c, x.ink(), 2, LineJoin::round));
    x.p.path(
        Piece::d(
            "M71 n+5 L63 n+21 L69.5 n+18.5 L71 n+24 L75 n+8 Z M73 n+5 L80 n+19 L75 n+17.5 L74 n+23 L70 n+8 Z",
            nv),
        outlined(x.c, x.ink(), 1.6, LineJoin::round));
    // The knot covers the tops of the two tails, so it must follow them.
    x.p.circle(72, n + 5.5, 3.4, {.fill = x.c, .stroke = x.ink(), .width = 1.8});
    // Three dots fall on the band and two on the tails. The first entry spells out std::pair to
    // settle the list's type, which the bare braces then follow.
    for (const auto& [cx, dy] :
         {std::pair{48.0, -0.5}, {56.0, 3.0}, {64.0, 3.0}, {68.0, 17.0}, {76.0, 15.0}}) {
        x.p.circle(cx, n + dy, 1, {.fill = cream});
    }
}

void lacecollar(const Piece& x) {
    const double n = x.a.neck;
    const auto drop = [](int i) { return 8 * std::sin(i * std::numbers::pi / 8); };
    // Whole outlined circles come first; the body then covers their upper halves, so ink remains
    // only round the scallops' lower edge.
    for (int i = 0; i <= 8; ++i)
        x.p.circle(40 + 5 * i, n + 3 + drop(i), 3.6, {.fill = x.c, .stroke = x.ink(), .width = 1.4});
    std::string body = Piece::d("M40 n-3 Q60 n+7 80 n-3", {{'n', n}});
    // Goes from right to left because the neckline ends at x 80; the other direction would make
    // the outline cross itself. The points are the circles' centres, lowest at i = 4 with a drop
    // of 8.
    for (int i = 8; i >= 0; --i)
        body += " " + Piece::d("L x,y", {{'x', 40.0 + 5 * i}, {'y', n + 3 + drop(i)}});
    x.p.path(body + " Z", {.fill = x.c});
    x.p.path(Piece::d("M40 n-3 Q60 n+7 80 n-3", {{'n', n}}), line(x.ink(), 1.4, LineCap::round));
    for (int i = 0; i <= 8; ++i)
        x.p.circle(40 + 5 * i, n + 4.5 + drop(i), 1, {.fill = withAlpha(x.ink(), 0.22)});
    Clothes::tinyBow(x.p, 60, n + 5, 0.7, RGB::opaque(0xFF8FAB), x.ink());
}

// The size is written out: an entry more than it says does not compile, and an entry fewer leaves
// an empty one at the end.
constexpr std::array<catalogue::Entry, 13> kMoreNeckwear{{
    {"lei", lei},
    {"medal", medal},
    {"bell", bell},
    {"pearls", pearls},
    {"ruffle", ruffle},
    {"neckphones", neckphones},
    {"daisychain", daisychain},
    {"heartlocket", heartlocket},
    {"shellnecklace", shellnecklace},
    {"choker", choker},
    {"beadnecklace", beadnecklace},
    {"silkscarf", silkscarf},
    {"lacecollar", lacecollar},
}};

} // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const catalogue::Entry> neckwear() {
    return kMoreNeckwear;
}

} // namespace kobble::render::more
