#include "render/outfits/Clothes.hpp"
#include "render/outfits/Garment.hpp"
#include "render/outfits/JobGear.hpp"
#include "render/outfits/Sequence.hpp"
#include "render/paint/Painter.hpp"
#include "render/rig/RigPalette.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace kobble::render {

namespace {

// What one piece of gear draws with. Path templates use t, e and n for the head top, eye line and
// neck line; the numbers that follow an anchor are written with a decimal point.
struct Gear {
    const Painter& painter;
    RGB c;
    double t, e, n;
    RGB ink;

    RGB darker(double f) const { return c.mixed(0, f); }
    RGB inkAt(double a) const { return withAlpha(ink, a); }
    // Extra names join t, e and n for one call, and with t at 20 the operand t+7 comes out as
    // "27.0". A name hides the path command of the same letter: binding a, for instance, rules out
    // a lower-case arc in that pattern.
    void path(std::string_view pattern, const PathStyle& style,
              std::initializer_list<std::pair<char, double>> more = {}) const {
        std::pair<char, double> vars[6] = {{'t', t}, {'e', e}, {'n', n}};
        std::size_t count = 3;
        for (const auto& v : more) {
            // The fixed array leaves room for three extras; a fourth would be dropped here and its
            // letter copied into the path as plain text.
            if (count < std::size(vars)) vars[count++] = v;
        }
        painter.path(pathText(pattern, std::span(vars, count), decimalWithPoint), style);
    }
    // The same path stroked wide and then narrow over it: a cord or tube with a rim.
    void tube(std::string_view pattern, RGB outer, double outerWidth, RGB inner, double innerWidth) const {
        // The wide stroke has to come first. The rim is half the difference of the widths, so 4.2
        // under 2.2 leaves 1 on each side.
        path(pattern, {.stroke = outer, .width = outerWidth, .cap = roundCap});
        path(pattern, {.stroke = inner, .width = innerWidth, .cap = roundCap});
    }
};

void nurseCap(const Gear& g) {
    g.path("M 44,t+7 L 48,t-7 L 72,t-7 L 76,t+7 Z", {.fill = g.c, .stroke = g.ink, .width = 2.4, .join = roundJoin});
    g.path("M 45,t+3 L 75,t+3", {.stroke = hex("#7EC8F5"), .width = 2});
    Clothes::heart(g.painter, 60, g.t - 2, 0.38, hex("#FF6B9A"), g.ink);
}

void fireHelmet(const Gear& g) {
    // The brim goes down first so that the dome covers the middle of its upper edge. Its lower
    // curve reaches t+11.5, halfway between the ends at t+6 and the control point at t+17.
    g.path("M 33,t+6 Q 60,t+17 87,t+6 L 84,t+2 L 36,t+2 Z", {.fill = g.c, .stroke = g.ink, .width = 2.2, .join = roundJoin});
    g.path("M 42,t+5 C 42,t-14 78,t-14 78,t+5 Z", {.fill = g.c, .stroke = g.ink, .width = 2.4});
    g.path("M 60,t-11 L 60,t+4", {.stroke = g.darker(0.3), .width = 3});
    g.path("M 52,t-7 L 68,t-7 L 66,t+2 Q 60,t+5 54,t+2 Z",
           {.fill = JobGear::gold, .stroke = g.ink, .width = 1.4, .join = roundJoin});
    g.path("M 60,t-5 L 60,t+1", {.stroke = g.ink, .width = 1.2, .cap = roundCap});
}

void headlamp(const Gear& g) {
    g.path("M 42,t+5 C 42,t-12 78,t-12 78,t+5 Z", {.fill = g.c, .stroke = g.ink, .width = 2.4});
    g.painter.rect(36, g.t + 3, 48, 5, {.rx = 2.5, .fill = g.c, .stroke = g.ink, .width = 2});
    g.painter.circle(60, g.t, 5, {.fill = hex("#FFF3B0"), .stroke = g.ink, .width = 1.8});
    // Three short rays above the dome: d of -9, 0 and 9 gives x 49.2, 60 and 70.8, and the outer
    // two start 2.7 lower to follow the curve. A negative v points up because y grows downwards.
    for (const double d : {-9.0, 0.0, 9.0})
        g.path("M x,y v -3", {.stroke = JobGear::gold, .width = 1.4, .cap = roundCap},
               {{'x', 60 + 1.2 * d}, {'y', g.t - 12 + 0.3 * std::fabs(d)}});
}

void paperHat(const Gear& g) {
    g.path("M 40,t+7 L 46,t-9 L 60,t-3 L 74,t-9 L 80,t+7 Z", {.fill = g.c, .stroke = g.ink, .width = 2.2, .join = roundJoin});
    g.path("M 60,t-3 L 60,t+7", {.stroke = g.inkAt(0.4), .width = 1});
    for (const double d : {1, 4})
        g.path("M 46,y L 56,y M 64,y L 74,y", {.stroke = g.inkAt(0.3), .width = 0.9}, {{'y', g.t + d}});
}

void souwester(const Gear& g) {
    g.path("M 42,t+5 L 36,t+24 L 47,t+14 Z M 78,t+5 L 84,t+24 L 73,t+14 Z",
           {.fill = g.c, .stroke = g.ink, .width = 2, .join = roundJoin});
    g.path("M 43,t+6 C 43,t-12 77,t-12 77,t+6 Z", {.fill = g.c, .stroke = g.ink, .width = 2.4});
    g.path("M 36,t+6 Q 60,t+15 84,t+6 Q 60,t+10 36,t+6 Z", {.fill = g.c, .stroke = g.ink, .width = 2, .join = roundJoin});
    g.path("M 48,t-1 Q 60,t-4 72,t-1", {.stroke = g.darker(0.25), .width = 1.4});
}

void peakCap(const Gear& g) {
    // The crown and its band must come after the peak, because they cover its straight upper edge.
    g.path("M 41,t+7 Q 60,t+16 79,t+7 Z", {.fill = JobGear::black, .stroke = g.ink, .width = 2, .join = roundJoin});
    g.path("M 42,t+7 C 40,t-3 38,t-9 46,t-12 L 74,t-12 C 82,t-9 80,t-3 78,t+7 Z",
           {.fill = g.c, .stroke = g.ink, .width = 2.4, .join = roundJoin});
    g.painter.rect(42, g.t + 1, 36, 6, {.fill = g.darker(0.55), .stroke = g.ink, .width = 1.6});
    g.path("M 42.5,t+4 L 77.5,t+4", {.stroke = JobGear::gold, .width = 1.2});
    g.painter.circle(60, g.t - 4, 3.6, {.fill = JobGear::gold, .stroke = g.ink, .width = 1.4});
    g.painter.circle(60, g.t - 4, 1.2, {.fill = g.inkAt(0.5)});
}

void fedora(const Gear& g) {
    g.painter.ellipse(60, g.t + 3, 31, 6, {.fill = g.c, .stroke = g.ink, .width = 2.4});
    g.path("M 44,t+3 C 43,t-8 48,t-12 54,t-10 Q 60,t-6 66,t-10 C 72,t-12 77,t-8 76,t+3 Z",
           {.fill = g.c, .stroke = g.ink, .width = 2.4, .join = roundJoin});
    g.path("M 44.5,t L 75.5,t", {.stroke = g.darker(0.45), .width = 3.4});
    // The card's middle height, t-4 plus half of 6. The tilt turns about (67, cy), close to the
    // card's centre at x 67.5, so the card stays in place on the band; the pivot must move with
    // the rectangle.
    const double cy = g.t - 1;
    g.painter.rect(63, g.t - 4, 9, 6,
                   {.rx = 1, .fill = JobGear::white, .stroke = g.ink, .width = 1,
                    .transform = Transform::translation(67, cy).rotated(8).translated(-67, -cy)});
    g.path("M 65,t-2 h 5 M 65,t h 4", {.stroke = g.inkAt(0.6), .width = 0.8});
}

void campaignHat(const Gear& g) {
    g.painter.ellipse(60, g.t + 3, 30, 5, {.fill = g.c, .stroke = g.ink, .width = 2.4});
    g.path("M 46,t+3 L 48,t-15 Q 60,t-11 72,t-15 L 74,t+3 Z", {.fill = g.c, .stroke = g.ink, .width = 2.4, .join = roundJoin});
    g.path("M 60,t-12 L 60,t-5", {.stroke = g.darker(0.3), .width = 1.4});
    g.path("M 46.5,t-1 L 73.5,t-1", {.stroke = g.darker(0.5), .width = 3});
    g.painter.circle(60, g.t - 1, 1.6, {.fill = JobGear::gold, .stroke = g.ink, .width = 0.7});
}

void beeVeil(const Gear& g) {
    // The veil is nearly clear and goes down before the mesh and the hat, so the hat's brim hides
    // where the threads begin.
    g.path("M 31,t+5 L 36,e+24 Q 60,e+32 84,e+24 L 89,t+5 Z",
           {.fill = withAlpha(JobGear::white, 0.22), .stroke = g.inkAt(0.6), .width = 1.2, .join = roundJoin});
    // Four threads cut the span from 33 to 87 into five gaps of 10.8, so x runs 43.8, 54.6, 65.4
    // and 76.2. The sine lowers the middle ends further, about 29.8 below the eye line against
    // 27.9 for the outer two.
    for (int i = 1; i <= 4; ++i) {
        g.path("M x,t+6 L x,y", {.stroke = g.inkAt(0.22), .width = 0.6},
               {{'x', 33 + 54.0 * i / 5}, {'y', g.e + 25 + 5 * std::sin(std::numbers::pi * i / 5)}});
    }
    // The number of cross threads depends on the distance from head top to eyes: with t 20 and e
    // 50 they lie at 34, 42, 50, 58 and 66, and 74 is left out because the end is excluded.
    eachBelow(g.t + 14, 8, g.e + 24,
              [&](double y, int) { g.path("M 33,y L 87,y", {.stroke = g.inkAt(0.2), .width = 0.6}, {{'y', y}}); });
    g.painter.ellipse(60, g.t + 4, 30, 5.5, {.fill = g.c, .stroke = g.ink, .width = 2.4});
    g.path("M 45,t+4 C 45,t-10 75,t-10 75,t+4 Z", {.fill = g.c, .stroke = g.ink, .width = 2.4});
    g.painter.ellipse(77, g.t - 5, 4.6, 3.2, {.fill = JobGear::gold, .stroke = g.ink, .width = 1});
    g.path("M 75.5,t-8 v 6.4 M 78.5,t-8 v 6.4", {.stroke = g.ink, .width = 1});
    g.painter.ellipse(75, g.t - 9, 2.2, 1.6, {.fill = pureWhite(0.8), .stroke = g.ink, .width = 0.5});
}

void faceMask(const Gear& g) {
    g.path("M 47,e+5 Q 60,e+2 73,e+5 L 75,e+17 Q 60,e+22 45,e+17 Z", {.fill = g.c, .stroke = g.ink, .width = 1.8, .join = roundJoin});
    // Pleats at e+8 and e+12 with the control point 3 lower, so each sags 1.5. Binding z means a
    // lower-case z in this pattern would be a number and not a close.
    for (const double k : {8, 12})
        g.path("M 48,y Q 60,z 72,y", {.stroke = g.inkAt(0.25), .width = 0.8}, {{'y', g.e + k}, {'z', g.e + k + 3}});
    g.path("M 47,e+7 Q 40,e+5 38,e-1 M 73,e+7 Q 80,e+5 82,e-1", {.stroke = g.inkAt(0.6), .width = 1});
}

void weldingMask(const Gear& g) {
    g.path("M 38,e-12 Q 60,e-17 82,e-12 L 80,e+12 Q 60,e+17 40,e+12 Z", {.fill = g.c, .stroke = g.ink, .width = 2.2, .join = roundJoin});
    g.painter.rect(43, g.e - 5, 34, 8, {.rx = 3, .fill = withAlpha(hex("#5BD68A"), 0.85), .stroke = g.ink, .width = 1.6});
    g.path("M 46,e-3 h 8", {.stroke = pureWhite(0.7), .width = 1.2, .cap = roundCap});
    for (const double x : {41, 79})
        g.painter.circle(x, g.e + 8, 1.2, {.fill = JobGear::steel, .stroke = g.ink, .width = 0.5});
}

void readingGlasses(const Gear& g) {
    for (const double x : {40, 62})
        g.painter.rect(x, g.e - 5, 18, 11, {.rx = 3.5, .fill = pureWhite(0.3), .stroke = g.c, .width = 2});
    g.path("M 58,e-1 L 62,e-1", {.stroke = g.c, .width = 1.8});
    // The chains hang from the eye line to the neck line, so they lengthen with the gap between
    // the two anchors.
    g.path("M 40,e-1 Q 33,e+14 40,n+2 M 80,e-1 Q 87,e+14 80,n+2", {.stroke = JobGear::gold, .width = 1, .cap = roundCap});
}

void diveMask(const Gear& g) {
    g.painter.rect(39, g.e - 8, 42, 17, {.rx = 7, .fill = withAlpha(hex("#BFEFFF"), 0.35), .stroke = g.c, .width = 3});
    g.path("M 57,e-1 L 63,e-1 L 62,e+7 L 58,e+7 Z", {.fill = withAlpha(g.c, 0.8)});
    g.path("M 39,e Q 30,e-2 28,e-8 M 81,e Q 90,e-2 92,e-8", {.stroke = g.c, .width = 2.2, .cap = roundCap});
    g.tube("M 81,e-4 Q 95,e-10 92,t+2", g.ink, 4.4, JobGear::gold, 2.2);
}

void stethoscope(const Gear& g) {
    g.tube("M 47,n-3 C 45,n+14 54,n+18 60,n+18 C 66,n+18 75,n+14 73,n-3", g.ink, 4.2, g.c, 2.2);
    // The stem begins at (60, n+18), where both halves of the loop meet, and its end at n+24
    // disappears under the disc, whose top is at n+23.4.
    g.tube("M 60,n+18 L 60,n+24", g.ink, 4.2, g.c, 2.2);
    g.painter.circle(60, g.n + 28, 4.6, {.fill = JobGear::steel, .stroke = g.ink, .width = 1.6});
    g.painter.circle(60, g.n + 28, 1.8, {.fill = pureWhite(0.7)});
}

void whistleCord(const Gear& g) {
    g.path("M 47,n-4 L 58,n+12 M 73,n-4 L 62,n+12", {.stroke = g.c, .width = 2.2, .cap = roundCap});
    g.painter.rect(54, g.n + 11, 12, 7, {.rx = 3.2, .fill = JobGear::gold, .stroke = g.ink, .width = 1.6});
    g.painter.rect(65, g.n + 12.5, 5, 3.6, {.rx = 1.2, .fill = JobGear::gold, .stroke = g.ink, .width = 1.2});
    g.painter.circle(59, g.n + 14.5, 1.1, {.fill = g.ink});
}

void nameTag(const Gear& g) {
    g.painter.rect(63, g.n + 14, 15, 9, {.rx = 1.8, .fill = JobGear::white, .stroke = g.ink, .width = 1.4});
    g.painter.rect(63, g.n + 14, 15, 3.2, {.rx = 1.4, .fill = g.c});
    g.path("M 65,n+20 h 8", {.stroke = g.inkAt(0.55), .width = 1.1, .cap = roundCap});
}

void satchel(const Gear& g) {
    // The strap's upper end follows the neck, but its lower end is fixed at y 98, inside the bag
    // drawn next, which covers it. Moving the bag means changing this number as well as the flap
    // and clasp below.
    g.tube("M 76,n-2 L 44,98", g.ink, 5.2, g.darker(0.2), 3);
    g.painter.rect(29, 92, 26, 18, {.rx = 3.5, .fill = g.c, .stroke = g.ink, .width = 2});
    g.painter.path("M29.5 96 Q42 104 54.5 96", {.fill = g.darker(0.15), .stroke = g.ink, .width = 1.4});
    g.painter.rect(39, 98.5, 6, 4.4, {.rx = 1, .fill = JobGear::gold, .stroke = g.ink, .width = 0.9});
}

void tapeMeasure(const Gear& g) {
    for (const double s : {-1.0, 1.0}) {
        // The sign s mirrors the two strips about x 60: a, b and c are 45, 43 and 51 on the left
        // and 75, 77 and 69 on the right.
        const double x0 = 60 + 14 * s;
        const std::initializer_list<std::pair<char, double>> at{{'a', x0 + s}, {'b', x0 + 3 * s}, {'c', x0 - 5 * s}};
        g.path("M a,n-3 Q b,n+16 c,n+36", {.stroke = g.ink, .width = 6.6, .cap = roundCap}, at);
        g.path("M a,n-3 Q b,n+16 c,n+36", {.stroke = g.c, .width = 4.6, .cap = roundCap}, at);
    }
    for (int i = 0; i < 5; ++i) {
        g.path("M a,y h 2.6 M b,y h 2.6", {.stroke = g.inkAt(0.7), .width = 0.8},
               {{'a', 45.5 - 0.2 * i}, {'b', 71.5 + 0.2 * i}, {'y', g.n + 4 + 5 * i}});
    }
}

struct Piece {
    std::string_view id;
    void (*draw)(const Gear&);
};

// The ids are what callers pass to JobGear::draw. The size is written out: a longer list fails to
// compile, while a size above the entry count would leave entries without a function to call.
constexpr std::array<Piece, 18> pieces{{
    {"nursecap", nurseCap},
    {"firehelmet", fireHelmet},
    {"headlamp", headlamp},
    {"paperhat", paperHat},
    {"souwester", souwester},
    {"peakcap", peakCap},
    {"fedora", fedora},
    {"campaignhat", campaignHat},
    {"beeveil", beeVeil},
    {"facemask", faceMask},
    {"weldingmask", weldingMask},
    {"readingglasses", readingGlasses},
    {"divemask", diveMask},
    {"stethoscope", stethoscope},
    {"whistlecord", whistleCord},
    {"nametag", nameTag},
    {"satchel", satchel},
    {"tapemeasure", tapeMeasure},
}};

} // namespace

bool JobGear::draw(std::string_view id, RGB color, const Anchors& a, const Painter& painter, const RigPalette& palette) {
    for (const Piece& piece : pieces) {
        if (piece.id == id) {
            // The braces fill Gear's fields in their declared order. Three of them are doubles in
            // a row, so swapped heights would compile unnoticed.
            piece.draw({painter, color, a.headTop, a.eyes, a.neck, palette.ink});
            return true;
        }
    }
    return false;
}

} // namespace kobble::render
