/*
 * Supplies the second catalogue's headwear as a table of drawing functions, handed out by
 * headwear. Shapes hang from the head top, with earmuffs also using the eye line, and those built
 * with h move their sides symmetrically about x 60. Painting runs from back to front, so bands,
 * knots and bobbles come after the parts whose joins they hide. Daisies and butterflies are left
 * to Clothes.
 */
#include "render/accessories/MoreCatalogue.hpp"
#include "render/outfits/Clothes.hpp"

#include <array>

// The hats and hair ornaments of the second catalogue.

namespace kobble::render::more {
namespace {

using catalogue::line;
using catalogue::outlined;
using catalogue::Piece;

const RGB pink = RGB::opaque(0xFF8FAB);

void cowboy(const Piece& x) {
    const std::initializer_list<std::pair<char, double>> t{{'t', x.a.headTop}};
    x.p.path(Piece::d("M28 t+4 Q60 t+13 92 t+4 Q88 t+10 60 t+12 Q32 t+10 28 t+4 Z", t),
             outlined(x.c, x.ink(), 2.2, LineJoin::round));
    // Two peaks with a dip to t−9 at x 60 form the creased crown. It is painted over the brim, and
    // the dark band follows on top of it.
    x.p.path(Piece::d("M44 t+6 C43 t-13 52 t-16 60 t-9 C68 t-16 77 t-13 76 t+6 Z", t),
             outlined(x.c, x.ink(), 2.4, LineJoin::round));
    x.p.path(Piece::d("M44.5 t+2 H75.5", t), line(x.c.mixed(0, 0.4), 3));
}

void sailor(const Piece& x) {
    const std::initializer_list<std::pair<char, double>> t{{'t', x.a.headTop}};
    x.p.path(Piece::d("M42 t+5 C42 t-9 78 t-9 78 t+5 Z", t), outlined(cream, x.ink(), 2.4));
    x.p.path(Piece::d("M38 t+4 Q60 t+10 82 t+4 L82 t+8 Q60 t+14 38 t+8 Z", t),
             outlined(cream, x.ink(), 2, LineJoin::round));
    // Runs 2 below the brim's upper edge and 2 above its lower one, and is the only part in the
    // piece's colour.
    x.p.path(Piece::d("M40 t+6 Q60 t+12 80 t+6", t), line(x.c, 2));
}

void tricorn(const Piece& x) {
    const std::initializer_list<std::pair<char, double>> t{{'t', x.a.headTop}};
    x.p.path(Piece::d("M34 t+5 L60 t-13 L86 t+5 Q60 t-1 34 t+5 Z", t),
             outlined(x.c, x.ink(), 2.4, LineJoin::round));
    // The gold trim is an open line drawn inside the hat's two upper edges, so it leaves the lower
    // edge plain.
    x.p.path(Piece::d("M38 t+3 L60 t-10 L82 t+3", t),
             {.stroke = gold, .width = 1.4, .join = LineJoin::round});
}

void earmuffs(const Piece& x) {
    const double h = x.h();
    const std::string band = Piece::d("M l,e-6 C l,t-12 r,t-12 r,e-6",
                                      {{'l', 60 - h}, {'e', x.a.eyes}, {'t', x.a.headTop}, {'r', 60 + h}});
    x.p.path(band, line(x.ink(), 4.5, LineCap::round));
    x.p.path(band, line(x.c.mixed(0, 0.3), 2.2, LineCap::round));
    // The cups are centred exactly on the band's ends at e−6 and must be painted after it to hide
    // them.
    for (const double cx : {60 - h, 60 + h})
        x.p.circle(cx, x.a.eyes - 6, 8.5, {.fill = x.c, .stroke = x.ink(), .width = 2});
}

void visor(const Piece& x) {
    const double h = x.h();
    x.p.path(Piece::d("M l,t+9 Q60 t+4 r,t+9", {{'l', 63 - h}, {'t', x.a.headTop}, {'r', 57 + h}}),
             line(x.c, 4.5, LineCap::round));
    x.p.ellipse(60, x.a.headTop + 12, 20, 4.5, {.fill = x.c.mixed(0, 0.1), .stroke = x.ink(), .width = 2});
}

void propeller(const Piece& x) {
    const double t = x.a.headTop;
    const std::initializer_list<std::pair<char, double>> tv{{'t', t}};
    x.p.path(Piece::d("M44 t+6 C44 t-10 76 t-10 76 t+6 Z", tv), outlined(x.c, x.ink(), 2.4));
    // Paints the left half of the dome again in red, so it has to follow the full dome.
    x.p.path(Piece::d("M44 t+6 C44 t-10 60 t-10 60 t-6 V t+6 Z", tv),
             outlined(RGB::opaque(0xE5484D), x.ink(), 1.4));
    x.p.path(Piece::d("M60 t-6 V t-13", tv), line(x.ink(), 2, LineCap::round));
    // The blades cover x 42 to 60 and 60 to 78; they meet at the shaft, where the hub painted last
    // hides the join.
    x.p.ellipse(51, t - 14, 9, 2.6, {.fill = gold, .stroke = x.ink(), .width = 1.4});
    x.p.ellipse(69, t - 14, 9, 2.6, {.fill = RGB::opaque(0x3D7BE5), .stroke = x.ink(), .width = 1.4});
    x.p.circle(60, t - 14, 1.8, {.fill = x.ink()});
}

void bunnyears(const Piece& x) {
    const double t = x.a.headTop;
    for (const double s : {-1.0, 1.0}) {
        const double cx = 60 + 9 * s;
        // Turns about the foot of the ear at the head top, not its middle, so the ears at x 51 and
        // 69 lean outwards by 10 degrees while their feet stay put. Both ellipses share the
        // transform, which keeps the inner ear aligned.
        const Transform lean = Transform::translation(cx, t).rotated(10 * s).translated(-cx, -t);
        x.p.ellipse(cx, t - 12, 5.5, 14, {.fill = x.c, .stroke = x.ink(), .width = 2, .transform = lean});
        x.p.ellipse(cx, t - 11, 2.6, 9, {.fill = RGB::opaque(0xFFB8C6), .transform = lean});
    }
    const double h = x.h();
    // The band comes after the ears because it covers their feet, which reach down to t+2.
    x.p.path(Piece::d("M l,t+6 Q60 t-1 r,t+6", {{'l', 64 - h}, {'t', t}, {'r', 56 + h}}),
             line(x.c.mixed(0, 0.2), 3.5, LineCap::round));
}

void hardhat(const Piece& x) {
    const std::initializer_list<std::pair<char, double>> t{{'t', x.a.headTop}};
    x.p.path(Piece::d("M42 t+5 C42 t-12 78 t-12 78 t+5 Z", t), outlined(x.c, x.ink(), 2.4));
    // The brim covers t+3 to t+8 and with it the dome's closing line at t+5; the ridge below stops
    // at the brim's upper edge.
    x.p.rect(36, x.a.headTop + 3, 48, 5, {.rx = 2.5, .fill = x.c, .stroke = x.ink(), .width = 2});
    x.p.path(Piece::d("M60 t-7 V t+3", t), line(x.c.mixed(0, 0.25), 3));
}

void sprout(const Piece& x) {
    const std::initializer_list<std::pair<char, double>> t{{'t', x.a.headTop}};
    x.p.path(Piece::d("M44 t+6 C44 t-10 76 t-10 76 t+6 Z", t), outlined(x.c, x.ink(), 2.5));
    x.p.path(Piece::d("M60 t-8 V t-20", t), line(RGB::opaque(0x3E9B4F), 2.4, LineCap::round));
    const RGB leaf = RGB::opaque(0x7BD88F);
    x.p.path(Piece::d("M60 t-17 C52 t-16 48 t-24 50 t-28 C57 t-27 60 t-22 60 t-17 Z", t),
             outlined(leaf, x.ink(), 1.8, LineJoin::round));
    // This leaf mirrors the first about the stem and sits 2 higher, so the pair is staggered.
    x.p.path(Piece::d("M60 t-19 C68 t-18 72 t-26 70 t-30 C63 t-29 60 t-24 60 t-19 Z", t),
             outlined(leaf, x.ink(), 1.8, LineJoin::round));
}

void pompom(const Piece& x) {
    const double h = x.h();
    const double t = x.a.headTop;
    x.p.path(Piece::d("M l,t+8 C l,t-14 r,t-14 r,t+8 Z", {{'l', 64 - h}, {'t', t}, {'r', 56 + h}}),
             outlined(x.c, x.ink(), 2.5));
    // With h at 30 and headWidth at 60 the cuff runs from x 33 to 87, centred on 60. It hides the
    // dome's lower edge at t+8.
    x.p.rect(63 - h, t + 3, x.a.headWidth - 6, 7,
             {.rx = 3, .fill = x.c.mixed(0, 0.12), .stroke = x.ink(), .width = 2});
    x.p.circle(60, t - 14, 6.5, {.fill = cream, .stroke = x.ink(), .width = 2});
}

void bowtiara(const Piece& x) {
    const double h = x.h();
    const double t = x.a.headTop;
    x.p.path(Piece::d("M l,t+9 Q60 t+3 r,t+9", {{'l', 66 - h}, {'t', t}, {'r', 54 + h}}),
             line(x.c, 2.6, LineCap::round));
    x.p.path(Piece::d("M76 t+3 L67 t-2 L67 t+8 Z M76 t+3 L85 t-2 L85 t+8 Z", {{'t', t}}),
             outlined(pink, x.ink(), 2, LineJoin::round));
    // The knot covers the point where the two loops meet, so it stays the last call.
    x.p.circle(76, t + 3, 2.6, {.fill = pink, .stroke = x.ink(), .width = 1.5});
}

// Both loops come from one pattern mirrored about x 70: for s = 1 the points a, b, c and d are 77,
// 90, 88 and 87, for s = −1 they are 63, 50, 52 and 53. The three dots move with s, and the knot
// at the end covers the shared start point.
void bigbow(const Piece& x) {
    const double t = x.a.headTop;
    for (const double s : {-1.0, 1.0}) {
        x.p.path(
            Piece::d(
                "M70 t+1 C a,t-14 b,t-7 c,t+2 C d,t+9 a,t+7 70 t+1 Z",
                {{'t', t}, {'a', 70 + 7 * s}, {'b', 70 + 20 * s}, {'c', 70 + 18 * s}, {'d', 70 + 17 * s}}),
            outlined(x.c, x.ink(), 2, LineJoin::round));
        x.p.circle(70 + 11 * s, t - 2, 1.4, {.fill = cream});
        x.p.circle(70 + 14.5 * s, t + 3, 1.1, {.fill = cream});
        x.p.circle(70 + 8 * s, t + 3, 1, {.fill = cream});
    }
    x.p.circle(70, t + 1, 3.2, {.fill = x.c.mixed(0, 0.12), .stroke = x.ink(), .width = 1.6});
}

void heartclips(const Piece& x) {
    const double t = x.a.headTop;
    const double h = x.h();
    // The clips are both h − 9 from x 60 and tilt in opposite directions, which makes them a
    // mirrored pair.
    for (const auto& [cx, tilt] : {std::pair{69 - h, -18.0}, std::pair{51 + h, 18.0}}) {
        // The pivot t+5 is midway between the heart's notch at t+0.2 and its point at t+9.8, so it
        // tilts in place. The highlight is painted inside the same transform and turns with it.
        x.p.withTransform(Transform::translation(cx, t + 5).rotated(tilt).translated(-cx, -(t + 5)), [&] {
            x.p.path(Piece::d("M x,t+9.8 L l,t+4.2 A3.2 3.2 0 0 1 x,t+0.2 A3.2 3.2 0 0 1 r,t+4.2 Z",
                              {{'x', cx}, {'t', t}, {'l', cx - 5.6}, {'r', cx + 5.6}}),
                     {.fill = x.c, .stroke = x.ink(), .width = 1, .join = LineJoin::round});
            x.p.circle(cx - 1.6, t + 3.2, 0.9, {.fill = cream});
        });
    }
}

void butterflyclips(const Piece& x) {
    const double h = x.h();
    Clothes::butterfly(x.p, 70 - h, x.a.headTop + 6, 1, x.c, x.ink());
    // The second butterfly is smaller, 3 higher and mixed to another shade, so the two clips are
    // not an exact pair: with h at 30 they are placed at x 40 and 78.
    Clothes::butterfly(x.p, 48 + h, x.a.headTop + 3, 0.8, x.c.mixed(255, 0.15), x.ink());
}

void gardenhat(const Piece& x) {
    const double t = x.a.headTop;
    const std::initializer_list<std::pair<char, double>> tv{{'t', t}};
    x.p.ellipse(60, t + 3, 34, 7, {.fill = x.c, .stroke = x.ink(), .width = 2.5});
    x.p.path(Piece::d("M44 t+3 C43 t-14 77 t-14 76 t+3 Z", tv), outlined(x.c, x.ink(), 2.5, LineJoin::round));
    x.p.path(Piece::d("M48 t-3 Q60 t-8 72 t-3 M46 t Q60 t-5 74 t", tv), line(x.c.mixed(0, 0.2), 0.9));
    // The ribbon lies along the foot of the crown and hides its closing line; the daisy is then
    // pinned on top of it.
    x.p.path(Piece::d("M44.5 t+1.5 Q60 t+6.5 75.5 t+1.5", tv), line(pink, 3.4, LineCap::round));
    Clothes::daisy(x.p, 50, t + 1, 1.1, cream, x.ink());
}

void pearlband(const Piece& x) {
    const double t = x.a.headTop;
    const double h = x.h();
    x.p.path(Piece::d("M l,t+9 Q60 t+3 r,t+9", {{'l', 65 - h}, {'t', t}, {'r', 55 + h}}),
             line(x.ink(), 1.6, LineCap::round));
    // These must stay the same three points as in the band's path, or the pearls would leave the
    // string.
    const Point p0{65 - h, t + 9}, p1{60, t + 3}, p2{55 + h, t + 9};
    // Places nine pearls by evaluating the quadratic curve at u = 0, 1/8, up to 1. As p1.x is
    // midway between the ends, the pearls are evenly spaced in x: with h at 30 they run from 35 to
    // 85 in steps of 6.25. The middle one lands at t+6, not at the control point's t+3.
    for (int i = 0; i <= 8; ++i) {
        const double u = i / 8.0;
        const double px = (1 - u) * (1 - u) * p0.x + 2 * u * (1 - u) * p1.x + u * u * p2.x;
        const double py = (1 - u) * (1 - u) * p0.y + 2 * u * (1 - u) * p1.y + u * u * p2.y;
        const bool middle = i == 4;
        x.p.circle(px, py, middle ? 3.4 : 2.5,
                   {.fill = x.c, .stroke = catalogue::withAlpha(x.ink(), 0.7), .width = 1});
        x.p.circle(px - 0.8, py - 0.8, middle ? 0.9 : 0.6, {.fill = RGB::white});
    }
}

// The length must match the rows, so a new hat means raising 16 as well.
constexpr std::array<catalogue::Entry, 16> kMoreHeadwear{{
    {"cowboy", cowboy},
    {"sailor", sailor},
    {"tricorn", tricorn},
    {"earmuffs", earmuffs},
    {"visor", visor},
    {"propeller", propeller},
    {"bunnyears", bunnyears},
    {"hardhat", hardhat},
    {"sprout", sprout},
    {"pompom", pompom},
    {"bowtiara", bowtiara},
    {"bigbow", bigbow},
    {"heartclips", heartclips},
    {"butterflyclips", butterflyclips},
    {"gardenhat", gardenhat},
    {"pearlband", pearlband},
}};

} // namespace

// Refers to the constant table without copying it, so the span stays valid for the whole run.
std::span<const catalogue::Entry> headwear() {
    return kMoreHeadwear;
}

} // namespace kobble::render::more
