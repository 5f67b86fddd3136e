/*
 * Turns an accessory id into paint calls by way of a table of small drawing functions. facePiece
 * bundles its arguments into one Piece and hands it to catalogue::draw together with kFacePieces.
 * The functions keep no state between calls and paint from back to front, so the order of their
 * calls decides which shape covers a join. lenses, medallion and band hold the shapes that several
 * ids share.
 */
#include "render/accessories/Accessories.hpp"
#include "render/accessories/Catalogue.hpp"
#include "render/paint/SVGRecorder.hpp"

#include <array>
#include <cmath>
#include <numbers>

// The eyewear, neckwear and hand-held props of the first catalogue. Eyewear follows the eye line
// and neckwear the neck line; props sit at fixed places on the right-hand side.

namespace kobble::render {
namespace {

using catalogue::line;
using catalogue::yellow;
using catalogue::outlined;
using catalogue::Piece;
using catalogue::withAlpha;

const RGB blue = RGB::opaque(0x3D7BE5);
const RGB pewter = RGB::opaque(0xC9CED8);

// The lenses cover x 41 to 57 and 63 to 79, mirrored about x 60, and the bridge fills the gap of 6
// between them.
void sunglasses(const Piece& x) {
    const double e = x.a.eyes;
    for (const double left : {41.0, 63.0})
        x.p.rect(left, e - 6, 16, 11, {.rx = 4, .fill = x.c, .stroke = x.ink(), .width = 2});
    x.p.path(Piece::d("M57 e-2 L63 e-2", {{'e', e}}), line(x.ink(), 2));
}

void glasses(const Piece& x) {
    const double e = x.a.eyes;
    for (const double cx : {49.0, 71.0})
        x.p.circle(cx, e, 8, {.stroke = x.c, .width = 2});
    x.p.path(Piece::d("M57 e L63 e", {{'e', e}}), line(x.c, 2));
}

// Takes a fill for either side so that goggles can pass one tint twice and glasses3d two different
// ones. The boxes are 18 wide, from 39 to 57 and 63 to 81, which leaves the same bridge gap as the
// other glasses.
void lenses(const Piece& x, RGB left, RGB right) {
    const double e = x.a.eyes;
    x.p.rect(39, e - 7, 18, 13, {.rx = 5, .fill = left, .stroke = x.ink(), .width = 2});
    x.p.rect(63, e - 7, 18, 13, {.rx = 5, .fill = right, .stroke = x.ink(), .width = 2});
    x.p.path(Piece::d("M57 e-1 L63 e-1", {{'e', e}}), line(x.ink(), 2));
}

void goggles(const Piece& x) {
    lenses(x, withAlpha(x.c, 0.45), withAlpha(x.c, 0.45));
}

void glasses3d(const Piece& x) {
    lenses(x, withAlpha(x.palette.anger, 0.6), withAlpha(blue, 0.6));
}

void heartglasses(const Piece& x) {
    for (const double cx : {49.0, 71.0}) {
        // Lower-case l and r are the side positions from the list, not path commands; the commands
        // are the capitals. From side to notch is 7 across and 5 up, about 8.6, which is longer
        // than the arc's diameter of 8, so under SVG's arc rules the radius grows to about 4.3 and
        // the lobe becomes a half circle.
        x.p.path(Piece::d("M x,e+6 L l,e-1 A4 4 0 0 1 x,e-6 A4 4 0 0 1 r,e-1 Z",
                          {{'x', cx}, {'e', x.a.eyes}, {'l', cx - 7}, {'r', cx + 7}}),
                 outlined(withAlpha(x.c, 0.85), x.ink(), 1.8, LineJoin::round));
    }
}

void monocle(const Piece& x) {
    x.p.circle(71, x.a.eyes, 8, {.stroke = x.c, .width = 2.5});
    // The cord starts 7 across and 3 down from the lens centre, a distance of about 7.6, so it
    // begins on the rim of radius 8.
    x.p.path(Piece::d("M78 e+3 Q82 e+14 78 e+22", {{'e', x.a.eyes}}), line(x.c, 1.5));
}

void bowtie(const Piece& x) {
    x.p.path(Piece::d("M60 n L49 n-6 L49 n+6 Z M60 n L71 n-6 L71 n+6 Z", {{'n', x.a.neck}}),
             outlined(x.c, x.ink(), 2, LineJoin::round));
    // The knot comes last because it hides the point where the two triangles meet.
    x.p.circle(60, x.a.neck, 2.8, {.fill = x.c, .stroke = x.ink(), .width = 1.5});
}

// The disc spans n+4 to n+14 and so covers the lowest point of the cord at n+6. ribbon passes its
// own colour for the cord, pendant a fixed blue.
void medallion(const Piece& x, RGB cord) {
    x.p.path(Piece::d("M50 n-3 L60 n+6 L70 n-3", {{'n', x.a.neck}}), line(cord, 2.5, LineCap::round));
    x.p.circle(60, x.a.neck + 9, 5, {.fill = x.c, .stroke = x.ink(), .width = 2});
}

void ribbon(const Piece& x) {
    medallion(x, x.c);
}

void pendant(const Piece& x) {
    medallion(x, blue);
}

// Serves as the whole drawing for the ids apron and cape and as the base of scarf, so a change
// here shows in three pieces.
void band(const Piece& x) {
    x.p.path(Piece::d("M40 n-4 Q60 n+6 80 n-4 L80 n+2 Q60 n+12 40 n+2 Z", {{'n', x.a.neck}}),
             outlined(x.c, x.ink(), 2, LineJoin::round));
}

void scarf(const Piece& x) {
    band(x);
    // Starts at n+3, inside the band, so that no gap opens between band and hanging end.
    x.p.rect(64, x.a.neck + 3, 7, 16, {.rx = 2, .fill = x.c, .stroke = x.ink(), .width = 2});
}

void bandana(const Piece& x) {
    x.p.path(Piece::d("M42 n-4 Q60 n+2 78 n-4 L60 n+14 Z", {{'n', x.a.neck}}),
             outlined(x.c, x.ink(), 2, LineJoin::round));
}

void collar(const Piece& x) {
    x.p.path(Piece::d("M42 n-2 Q60 n+6 78 n-2", {{'n', x.a.neck}}), line(x.c, 4, LineCap::round));
    // The cord's middle lies at n+2, a quarter of the way from each end plus half the control
    // point, and the tag of radius 3 centred on n+5 just touches it.
    x.p.circle(60, x.a.neck + 5, 3, {.fill = yellow, .stroke = x.ink(), .width = 1.5});
}

void tie(const Piece& x) {
    const std::initializer_list<std::pair<char, double>> n{{'n', x.a.neck}};
    x.p.path(Piece::d("M57 n-2 L63 n-2 L61 n+3 Z", n), outlined(x.c, x.ink(), 1.5, LineJoin::round));
    x.p.path(Piece::d("M59 n+3 L61 n+3 L64 n+20 L60 n+24 L56 n+20 Z", n),
             outlined(x.c, x.ink(), 1.5, LineJoin::round));
    x.p.path(Piece::d("M57.5 n+9 L62.5 n+6 M57 n+15 L63 n+12", n), line(x.c.mixed(255, 0.4), 1.2));
}

void lanyard(const Piece& x) {
    const double n = x.a.neck;
    x.p.path(Piece::d("M48 n-4 L58 n+12 M72 n-4 L62 n+12", {{'n', n}}), line(x.c, 2.5, LineCap::round));
    // Painted after the straps, whose ends at n+12 disappear under the card's top edge at n+11.
    x.p.rect(53, n + 11, 14, 18, {.rx = 2, .fill = RGB::white, .stroke = x.ink(), .width = 1.8});
    x.p.rect(53, n + 11, 14, 5, {.rx = 2, .fill = x.c});
    x.p.circle(60, n + 21, 3, {.fill = pewter});
    x.p.path(Piece::d("M56 n+26 L64 n+26", {{'n', n}}), line(RGB::opaque(0x8A93A6), 1.2));
}

// The pivot is (92, 100) and y grows downwards, so negative degrees point up: −150 gives about
// (78.1, 92) and −30 about (105.9, 92). The arc between them spans 120 degrees, less than a half
// turn, which is why its large-arc flag is 0.
void fan(const Piece& x) {
    const auto at = [](double degrees) {
        const double a = degrees * std::numbers::pi / 180;
        return SVGRecorder::number(92 + 16 * std::cos(a)) + " " + SVGRecorder::number(100 + 16 * std::sin(a));
    };
    x.p.path("M92 100 L" + at(-150) + " A16 16 0 0 1 " + at(-30) + " Z",
             outlined(x.c, x.ink(), 2, LineJoin::round));
    std::string ribs;
    // Seven ribs 20 degrees apart run from −150 to −30, so the first and last fall on the fan's
    // straight edges.
    for (int k = 0; k < 7; ++k)
        ribs += (k == 0 ? "M92 100 L" : " M92 100 L") + at(-150 + 20 * k);
    x.p.path(ribs, line(x.c.mixed(0, 0.3), 0.9));
    x.p.circle(92, 100, 2, {.fill = x.ink()});
}

void mic(const Piece& x) {
    x.p.path("M86 96 L94 78", line(x.ink(), 3, LineCap::round));
    x.p.circle(95, 75, 5, {.fill = x.c, .stroke = x.ink(), .width = 2});
}

void sticks(const Piece& x) {
    x.p.path("M82 98 L98 78 M88 100 L102 82", line(x.c, 3, LineCap::round));
}

void magnifier(const Piece& x) {
    // The handle ends about 6.4 from the lens centre, so the rim of radius 7 painted next covers
    // its tip.
    x.p.path("M84 100 L92 90", line(x.ink(), 3, LineCap::round));
    x.p.circle(96, 85, 7, {.fill = withAlpha(x.c, 0.4), .stroke = x.ink(), .width = 2.5});
}

void prop(const Piece& x) {
    x.p.rect(84, 86, 16, 14, {.rx = 3, .fill = x.c, .stroke = x.ink(), .width = 2});
}

void laptop(const Piece& x) {
    x.p.path("M80 100 L102 100 L106 104 L76 104 Z", outlined(pewter, x.ink(), 1.8, LineJoin::round));
    x.p.path("M82 100 L84 84 L102 84 L100 100 Z", outlined(x.c, x.ink(), 1.8, LineJoin::round));
    x.p.circle(92, 92, 1.6, {.fill = RGB::white});
}

void mug(const Piece& x) {
    x.p.rect(84, 88, 13, 14, {.rx = 2, .fill = x.c, .stroke = x.ink(), .width = 2});
    // The handle starts and ends at x 97, the right edge of the cup (84 + 13); move them together.
    x.p.path("M97 91 C103 91 103 99 97 99", line(x.ink(), 2));
    x.p.path("M88 85 Q86 81 89 78 M93 85 Q91 81 94 78", line(pewter, 1.4, LineCap::round));
}

void controller(const Piece& x) {
    x.p.path("M80 92 C80 85 86 84 90 86 H96 C100 84 106 85 106 92 C106 100 101 103 98 99 H88 C85 103 80 100 "
             "80 92 Z",
             outlined(x.c, x.ink(), 2, LineJoin::round));
    x.p.path("M84 92 H90 M87 89 V95", line(RGB::white, 1.8, LineCap::round));
    x.p.circle(99, 90, 1.5, {.fill = RGB::opaque(0xF472B6)});
    x.p.circle(102, 93, 1.5, {.fill = RGB::opaque(0xFDE047)});
}

// Only the strap follows the neck line. The bag stays at its fixed place, so a different neck
// height changes the strap alone.
void backpack(const Piece& x) {
    x.p.path(Piece::d("M38 n Q34 n+20 40 n+34", {{'n', x.a.neck}}),
             line(x.c.mixed(0, 0.3), 3.5, LineCap::round));
    x.p.rect(84, 80, 20, 24, {.rx = 6, .fill = x.c, .stroke = x.ink(), .width = 2});
    x.p.rect(87, 90, 14, 9, {.rx = 3, .fill = x.c.mixed(0, 0.15), .stroke = x.ink(), .width = 1.4});
    x.p.path("M87 84 L101 84", line(x.ink(), 1.2));
}

// Three books of height 6 stacked without gaps at y 84, 90 and 96; just the middle one takes the
// piece's colour.
void books(const Piece& x) {
    x.p.rect(82, 96, 22, 6, {.rx = 1, .fill = RGB::opaque(0xE5484D), .stroke = x.ink(), .width = 1.5});
    x.p.rect(84, 90, 20, 6, {.rx = 1, .fill = x.c, .stroke = x.ink(), .width = 1.5});
    x.p.rect(83, 84, 21, 6, {.rx = 1, .fill = RGB::opaque(0x1F9D55), .stroke = x.ink(), .width = 1.5});
}

// The count in the type must grow with a new row, as surplus initialisers do not compile. An id
// need not match its function's name: apron and cape both point at band.
constexpr std::array<catalogue::Entry, 26> kFacePieces{{
    {"sunglasses", sunglasses},
    {"glasses", glasses},
    {"goggles", goggles},
    {"glasses3d", glasses3d},
    {"heartglasses", heartglasses},
    {"monocle", monocle},
    {"bowtie", bowtie},
    {"ribbon", ribbon},
    {"pendant", pendant},
    {"scarf", scarf},
    {"apron", band},
    {"cape", band},
    {"bandana", bandana},
    {"collar", collar},
    {"tie", tie},
    {"lanyard", lanyard},
    {"fan", fan},
    {"mic", mic},
    {"sticks", sticks},
    {"magnifier", magnifier},
    {"prop", prop},
    {"laptop", laptop},
    {"mug", mug},
    {"controller", controller},
    {"books", books},
    {"backpack", backpack},
}};

} // namespace

// Passes on the result of catalogue::draw, which lets a caller go on to another table when it is
// false.
bool Accessories::facePiece(std::string_view id, RGB color, const HeadAnchors& a, const Painter& painter,
                            const RigPalette& palette) {
    return catalogue::draw(kFacePieces, id, {color, a, painter, palette});
}

} // namespace kobble::render
