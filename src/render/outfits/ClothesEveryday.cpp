/*
 * Paints clothing details as layered vector shapes and publishes the painters as a table of name
 * and function pairs. A painter works from one Garment, which carries the drawing target, base
 * colour, ink and neckline height n, and keeps no state between calls. In path text the letter n,
 * and x or y where such a pair is passed, stand for numbers. Chest details are offsets from n,
 * while hem details use fixed y values, because bodies differ in neckline but end at nearly the
 * same height. Later shapes cover earlier ones, so the order of calls inside a painter matters.
 */
#include "render/outfits/Clothes.hpp"
#include "render/outfits/Garment.hpp"
#include "render/outfits/Sequence.hpp"

#include <array>
#include <cmath>
#include <numbers>

// Everyday tops, jackets and work-day wear, each painted over the base-coloured torso.
namespace kobble::render {
namespace {

// Ribbing: short vertical strokes from y 103 to 108.
void hemRib(const Garment& g, double from, double below, RGB colour) {
    // Here from and below bound x, while the y span stays fixed near the hem. The {'x', x} pair
    // fills in the letter x of the path text.
    eachBelow(from, 3, below, [&](double x, int) { g.path("M x,103 V 108", {.stroke = colour, .width = 1}, {{'x', x}}); });
}

void hoodie(const Garment& g) {
    // The curve dips to n+6.5 at x 60, and with a width of 6 it covers about n+3.5 to n+9.5. The
    // cords below start at n+5, inside that band, so they must be drawn after it to seem to come
    // out of the hood.
    g.path("M 36,n+1 Q 60,n+12 84,n+1", {.stroke = g.dark(0.25), .width = 6, .cap = roundCap});
    g.path("M 55,n+5 L 54,n+17 M 65,n+5 L 66,n+17", {.stroke = Clothes::white, .width = 1.4, .cap = roundCap});
    g.rect(42, 90, 36, 12, {.rx = 4, .stroke = g.dark(0.35), .width = 1.6});
}

void sweater(const Garment& g) {
    g.path("M 38,n+1 Q 60,n+10 82,n+1", {.stroke = g.dark(0.2), .width = 5, .cap = roundCap});
    for (const double x : {48, 72}) {
        // One pass draws two stacked chevrons, 3 units apart, and the step is 6, so the next pass
        // continues the cable without a gap. Changing the step alone would break the pattern or
        // overlap it.
        eachBelow(g.n + 8, 6, 104, [&](double y, int) {
            g.path("M x-3,y L x,y+3 L x+3,y M x-3,y+3 L x,y+6 L x+3,y+3", {.stroke = g.light(0.3), .width = 1.2},
                   {{'x', x}, {'y', y}});
        });
    }
    // The cables can run a few units past their limit of 104, so the ribbing goes on last and
    // stays visible over their ends.
    hemRib(g, 24, 98, g.dark(0.25));
}

void stripedtee(const Garment& g) {
    // Stripes 2.6 tall on a pitch of 6 leave 3.4 of base colour between them. The span from x 14
    // to 106 deliberately overruns the torso outlines, so one width serves both narrow and wide
    // bodies.
    eachBelow(g.n + 4, 6, 112, [&](double y, int) { g.rect(14, y, 92, 2.6, {.fill = Clothes::navy}); });
    g.path("M 44,n Q 60,n+8 76,n", {.stroke = Clothes::navy, .width = 2});
}

void raincoat(const Garment& g) {
    // The two collar flaps mirror each other about x 60: 50 pairs with 70, 44 with 76 and 58 with
    // 62. Move points in such pairs to keep the front symmetrical.
    g.path("M 50,n-1 L 44,n+9 L 58,n+4 Z M 70,n-1 L 76,n+9 L 62,n+4 Z",
           {.fill = g.dark(0.12), .stroke = g.ink, .width = 1.2, .join = roundJoin});
    g.path("M 60,n+4 V 116", {.stroke = g.inkAt(0.5), .width = 1.2});
    for (const double d : {10, 19, 28})
        g.circle(63, g.n + d, 1.6, {.fill = g.ink});
    // These x values are left edges. With a width of 14 the slits cover 34 to 48 and 72 to 86,
    // which are mirror images about 60.
    for (const double x : {34, 72})
        g.rect(x, 94, 14, 3, {.rx = 1.5, .fill = g.dark(0.15), .stroke = g.ink, .width = 1});
}

void overalls(const Garment& g) {
    // Repaints the whole torso as the undershirt, so g.base becomes the colour of the trousers and
    // bib instead. This has to come first, since it would hide anything drawn before it.
    g.torso(hex("#F28B82"));
    eachBelow(g.n + 2, 5, 90, [&](double y, int) { g.rect(14, y, 92, 1.6, {.fill = withAlpha(Clothes::white, 0.7)}); });
    g.rect(44, g.n + 8, 32, 30, {.rx = 2, .fill = g.base, .stroke = g.ink, .width = 1.2});
    // The trousers cover the lower end of the bib, including its ink outline, and the shirt
    // stripes that pass y 88. With n at 70 the bib spans 78 to 108, so it overlaps the trousers by
    // 20 units and leaves no gap.
    g.rect(14, 88, 92, 30, {.fill = g.base});
    // The straps run from just inside the bib's top corners out to the neckline. They are drawn
    // before the clasps, which sit on their lower ends.
    g.path("M 46,n+9 L 38,n M 74,n+9 L 82,n", {.stroke = g.base, .width = 4, .cap = roundCap});
    for (const double x : {47, 73})
        g.circle(x, g.n + 11, 1.8, {.fill = Clothes::gold, .stroke = g.ink, .width = 0.8});
    g.path("M 53,n+16 h 14 v 9 h -14 Z", {.stroke = hex("#E0A040"), .width = 1, .dash = {1.5, 1.5}});
}

void pajamas(const Garment& g) {
    // Rows start alternately at x 24 and 28. The difference is half the column step of 8, which
    // puts the dots of one row midway between those of the next.
    staggered({g.n + 4, 7, 112, 24, 28, 8, 100},
              [&](double x, double y) { g.circle(x, y, 1.5, {.fill = Clothes::white}); });
    g.path("M 50,n-1 L 60,n+10 L 70,n-1", {.stroke = Clothes::navy, .width = 2.2, .join = roundJoin});
    for (const double d : {15, 23, 31})
        g.circle(60, g.n + d, 1.4, {.fill = Clothes::navy});
}

void suit(const Garment& g) {
    // Built from the inside out: shirt wedge, tie, then lapels over the wedge's edges. The tie
    // ends at n+19, one unit short of the wedge's point at n+20, so it never hangs outside the
    // shirt.
    g.path("M 51,n-1 L 60,n+20 L 69,n-1 Z", {.fill = Clothes::white});
    g.path("M 60,n+1 L 58,n+5 L 60,n+19 L 62,n+5 Z", {.fill = Clothes::red, .stroke = g.ink, .width = 0.8, .join = roundJoin});
    g.path("M 49,n-1 L 56,n+22 M 71,n-1 L 64,n+22", {.stroke = g.light(0.2), .width = 2.2});
    for (const double d : {26, 32})
        g.circle(60, g.n + d, 1.4, {.fill = g.light(0.4)});
}

void blazer(const Garment& g) {
    g.path("M 50,n-1 L 60,n+22 L 70,n-1 Z", {.fill = Clothes::white});
    g.path("M 60,n+1 L 57,n+5 L 60,n+21 L 63,n+5 Z",
           {.fill = hex("#3D7BE5"), .stroke = g.ink, .width = 0.8, .join = roundJoin});
    // Each lapel steps outward between n+12 and n+14 to form its notch, then runs in to x 58 or 62
    // at n+24, just below the shirt's point and above the first button at n+28.
    g.path("M 49,n-1 L 55,n+12 L 52,n+14 L 58,n+24 M 71,n-1 L 65,n+12 L 68,n+14 L 62,n+24",
           {.stroke = g.dark(0.35), .width = 2, .join = roundJoin});
    for (const double d : {28, 35})
        g.circle(60, g.n + d, 1.5, {.fill = g.dark(0.45)});
    g.path("M 70,n+13 L 78,n+13 L 77,n+15 L 71,n+15 Z", {.fill = Clothes::white});
    // The folded triangle stands on the pocket's top edge at n+13 and rises to n+10. It has no
    // stroke, so the open path is simply filled.
    g.path("M 71,n+13 L 73,n+10 L 75,n+13", {.fill = hex("#F28B82")});
}

// White collar points inside a jacket or vest.
void shirtCollar(const Garment& g) {
    g.path("M 50,n-1 L 56,n+5 L 60,n M 70,n-1 L 64,n+5 L 60,n",
           {.fill = Clothes::white, .stroke = g.ink, .width = 1, .join = roundJoin});
}

void cardigan(const Garment& g) {
    const RGB gold = hex("#F2C12E");
    // The white wedge ends at n+16, exactly where the front seam starts, so the two meet without a
    // gap.
    g.path("M 48,n-1 L 60,n+16 L 72,n-1 Z", {.fill = Clothes::white});
    shirtCollar(g);
    g.path("M 60,n+16 V 110", {.stroke = g.dark(0.3), .width = 1.2});
    eachBelow(g.n + 20, 7, 106, [&](double y, int) { g.circle(63, y, 1.4, {.fill = Clothes::white, .stroke = g.ink, .width = 0.6}); });
    g.rect(38, g.n + 14, 14, 13, {.rx = 2, .fill = g.dark(0.12)});
    // Traces the same 14 by 13 box as the filled patch above, because the fill and the dashed
    // stitching are separate shapes. If the patch moves, this path and the star must move with it.
    g.path("M 38,n+14 h 14 v 13 h -14 Z", {.stroke = gold, .width = 1, .dash = {1.5, 1.2}});
    g.path("M 45,n+17 L 46.5,n+20 L 49.5,n+20.3 L 47,n+22.3 L 48,n+25.3 L 45,n+23.6 L 42,n+25.3 L 43,n+22.3 "
           "L 40.5,n+20.3 L 43.5,n+20 Z",
           {.fill = gold});
    hemRib(g, 22, 100, g.dark(0.3));
}

// A round neckline across the chest (the tees).
void teeNeck(const Garment& g, RGB colour, double width) {
    // The curve's control point is n+8, so the neckline itself dips only half as far, to n+4 at x
    // 60.
    g.path("M 46,n Q 60,n+8 74,n", {.stroke = colour, .width = width});
}

void gamertee(const Garment& g) {
    const RGB cyan = hex("#22D3EE");
    teeNeck(g, cyan, 2.2);
    g.rect(46, g.n + 10, 28, 15, {.rx = 6, .fill = hex("#7C3AED"), .stroke = cyan, .width = 1.2});
    // The cross is centred on (55, n+17.5), the vertical middle of the controller body, which
    // spans n+10 to n+25.
    g.path("M 52,n+17.5 H 58 M 55,n+14.5 V n+20.5", {.stroke = Clothes::white, .width = 2, .cap = roundCap});
    struct Button { double x, d; const char* colour; };
    // The four buttons form a diamond 3 units around (66, n+18). Only the first entry names its
    // type, since the list's element type is deduced from it and the others can then be bare
    // braces.
    for (const Button b : {Button{66, 15, "#F472B6"}, {69, 18, "#FDE047"}, {63, 18, "#4ADE80"}, {66, 21, "#60A5FA"}})
        g.circle(b.x, g.n + b.d, 1.4, {.fill = hex(b.colour)});
    g.painter.path("M14 108 H106", {.stroke = cyan, .width = 2});
}

void codetee(const Garment& g) {
    teeNeck(g, g.light(0.25), 2);
    g.painter.text("</>", 48, g.n + 24, 12, hex("#4ADE80"), true);
}

void smock(const Garment& g) {
    g.path("M 50,n-1 Q 60,n+8 70,n-1", {.stroke = g.dark(0.2), .width = 3, .cap = roundCap});
    struct Splat { double x, d, r; const char* colour; };
    // Here d is the depth below the neckline and r the radius, so the splats move with the neck.
    for (const Splat s : {Splat{44, 14, 3, "#E5484D"}, {70, 22, 2.4, "#3D7BE5"}, {52, 30, 2.8, "#F2C12E"},
                          {76, 34, 2, "#1F9D55"}, {40, 30, 1.8, "#7C3AED"}})
        g.circle(s.x, g.n + s.d, s.r, {.fill = hex(s.colour)});
    // The pocket is outlined without a fill, so paint behind it shows. With n at 70, the splat at
    // depth 30 sits at y 100, inside the pocket's 92 to 103.
    g.rect(42, 92, 36, 11, {.rx = 3, .stroke = g.dark(0.3), .width = 1.4});
}

void denim(const Garment& g) {
    const RGB stitch = hex("#E0A040");
    g.path("M 60,n+2 V 116", {.stroke = g.dark(0.3), .width = 1.2});
    eachBelow(g.n + 8, 8, 106, [&](double y, int) { g.circle(63, y, 1.2, {.fill = hex("#C0C4CC")}); });
    for (const double x : {40, 68}) {
        // Lower-case h and v are relative moves, so the letter x is needed only at the start. The
        // flap line below uses an absolute H and therefore has to spell out x+12.
        g.path("M x,n+9 h 12 v 9 h -12 Z", {.stroke = stitch, .width = 1, .dash = {1.5, 1.5}}, {{'x', x}});
        g.path("M x,n+12 H x+12", {.stroke = stitch, .width = 1, .dash = {1.5, 1.5}}, {{'x', x}});
    }
    g.path("M 50,n-1 L 46,n+7 L 57,n+3 Z M 70,n-1 L 74,n+7 L 63,n+3 Z",
           {.fill = g.dark(0.15), .stroke = g.ink, .width = 1, .join = roundJoin});
}

void puffer(const Garment& g) {
    // A quilting seam is a dark line with a light one 2.5 units below it, which makes the panel
    // under the seam look raised. The front seam and collar follow so that they cross the quilting
    // unbroken.
    eachBelow(g.n + 5, 8, 114, [&](double y, int) {
        g.path("M 14,y H 106", {.stroke = g.dark(0.22), .width = 1.8}, {{'y', y}});
        g.path("M 14,y+2.5 H 106", {.stroke = g.light(0.25), .width = 1.2}, {{'y', y}});
    });
    g.path("M 60,n+1 V 116", {.stroke = g.inkAt(0.6), .width = 1.4});
    g.path("M 44,n Q 60,n+8 76,n", {.stroke = g.dark(0.3), .width = 5, .cap = roundCap});
}

void varsity(const Garment& g) {
    g.path("M 44,n Q 60,n+9 76,n", {.stroke = Clothes::white, .width = 4, .cap = roundCap});
    // The same curve again, thinner: 1.2 of gold on 4 of white leaves a 1.4 white border on both
    // sides. The two path strings must stay identical.
    g.path("M 44,n Q 60,n+9 76,n", {.stroke = Clothes::gold, .width = 1.2});
    g.rect(14, 104, 92, 4, {.fill = Clothes::white});
    g.rect(14, 105.5, 92, 1.2, {.fill = Clothes::gold});
    eachBelow(g.n + 10, 8, 102, [&](double y, int) { g.circle(60, y, 1.6, {.fill = Clothes::white, .stroke = g.ink, .width = 0.7}); });
    g.rect(38, g.n + 11, 14, 16, {.rx = 3, .fill = Clothes::white, .stroke = Clothes::gold, .width = 1.4});
    // The letter takes the garment's own colour, so it looks cut out of the white patch and
    // follows the base.
    g.painter.text("S", 41, g.n + 24, 12, g.base, true);
}

void tracksuit(const Garment& g) {
    // All four values are written as doubles because a list mixing 24 and 28.5 has no single
    // element type to deduce. They are left edges of bars 2.4 wide.
    for (const double x : {24.0, 28.5, 89.0, 93.5})
        g.rect(x, g.n - 6, 2.4, 70, {.fill = Clothes::white});
    g.path("M 60,n+2 V 116", {.stroke = g.inkAt(0.55), .width = 1.4});
    g.circle(60, g.n + 8, 1.6, {.fill = hex("#C0C4CC"), .stroke = g.ink, .width = 0.6});
    g.path("M 46,n Q 60,n+7 74,n", {.stroke = Clothes::white, .width = 3, .cap = roundCap});
}

void floralshirt(const Garment& g) {
    struct Flower { double x, d; const char* colour; };
    for (const Flower f : {Flower{30, 10, "#F28B82"}, {74, 6, "#FFD66B"}, {46, 26, "#FFFFFF"}, {84, 28, "#F28B82"},
                           {28, 36, "#FFD66B"}, {62, 42, "#FFFFFF"}}) {
        const double y = g.n + f.d;
        for (int k = 0; k < 5; ++k) {
            // Evaluated from the left, so the division is done in double and k / 5 never
            // truncates. Petals are 72 degrees apart; k = 1 gives 2π/5.
            const double a = 2 * std::numbers::pi * k / 5;
            g.circle(f.x + 3.2 * std::cos(a), y + 3.2 * std::sin(a), 2.4, {.fill = hex(f.colour)});
        }
        // Petals of radius 2.4 placed 3.2 out leave a gap of radius 0.8 in the middle. This disc
        // of radius 1.5 fills it, so it must follow the petals.
        g.circle(f.x, y, 1.5, {.fill = Clothes::gold});
    }
    for (const auto& [x, d] : {std::pair{38.0, 16.0}, {70.0, 20.0}, {52.0, 36.0}, {90.0, 14.0}}) {
        const double y = g.n + d;
        // Moving to the leaf's centre, rotating and moving back tilts the leaf in place. A bare
        // rotation would swing it around the canvas origin.
        g.painter.ellipse(x, y, 4.5, 2,
                          {.fill = hex("#2E8B57"), .transform = Transform::translation(x, y).rotated(-30).translated(-x, -y)});
    }
    g.path("M 50,n-1 L 46,n+8 L 58,n+4 Z M 70,n-1 L 74,n+8 L 62,n+4 Z",
           {.fill = g.light(0.2), .stroke = g.ink, .width = 1, .join = roundJoin});
    for (const double d : {12, 21, 30})
        g.circle(61, g.n + d, 1.3, {.fill = Clothes::white, .stroke = g.ink, .width = 0.5});
}

void labcoat(const Garment& g) {
    // Both lapels end at (60, n+26), the point where the front edge below begins, so the three
    // lines join.
    g.path("M 49,n-1 L 56,n+14 L 60,n+26 M 71,n-1 L 64,n+14 L 60,n+26",
           {.stroke = g.inkAt(0.45), .width = 1.4, .join = roundJoin});
    g.path("M 60,n+26 V 116", {.stroke = g.inkAt(0.35), .width = 1.2});
    for (const double d : {30, 38})
        g.circle(62.5, g.n + d, 1.4, {.fill = hex("#C0C4CC"), .stroke = g.ink, .width = 0.5});
    g.rect(70, g.n + 12, 12, 10, {.rx = 1.5, .stroke = g.inkAt(0.45), .width = 1.2});
    // The pen starts at n+13, just inside the pocket whose top is n+12, and rises to n+7, leaving
    // 5 units in view above the edge.
    g.path("M 73,n+13 V n+7", {.stroke = hex("#3D7BE5"), .width = 2, .cap = roundCap});
}

void chefjacket(const Garment& g) {
    g.rect(46, g.n - 2, 28, 5, {.rx = 2, .fill = g.base, .stroke = g.inkAt(0.5), .width = 1.2});
    // The two button columns stand 8 units either side of x 60 and share one loop, so their rows
    // stay level.
    eachBelow(g.n + 9, 9, 104, [&](double y, int) {
        g.circle(52, y, 1.7, {.fill = hex("#C0C4CC"), .stroke = g.ink, .width = 0.6});
        g.circle(68, y, 1.7, {.fill = hex("#C0C4CC"), .stroke = g.ink, .width = 0.6});
    });
    g.path("M 44,n+4 Q 60,n+18 76,n+4", {.stroke = g.inkAt(0.3), .width = 1.2});
}

void sweatervest(const Garment& g) {
    // The torso becomes the white shirt, and the vest is then filled in base colour with a V left
    // open. Shirt stays visible inside the V and above the vest's top edge at n+4.
    g.torso(Clothes::white);
    g.path("M 14,n+4 L 48,n+4 L 60,n+22 L 72,n+4 L 106,n+4 V 118 H 14 Z", {.fill = g.base});
    // The first row of diamonds is centred at n+22, level with the point of the V. The nearest
    // centres are x 50 and 70 with a reach of 5, so none spills into the shirt opening at x 60.
    staggered({g.n + 22, 10, 112, 30, 40, 20, 96}, [&](double x, double y) {
        g.path("M x,y-5 L x+5,y L x,y+5 L x-5,y Z", {.fill = g.light(0.3)}, {{'x', x}, {'y', y}});
    });
    g.path("M 48,n+4 L 60,n+22 L 72,n+4", {.stroke = g.dark(0.3), .width = 2.4, .join = roundJoin});
    shirtCollar(g);
}

void fugu(const Garment& g) {
    const std::array<RGB, 4> stripes{g.base, Clothes::white, Clothes::navy, Clothes::white};
    // Stripe width equals the step of 4.6, so the stripes touch. The four-entry cycle holds white
    // twice, which puts white between base and navy.
    eachBelow(14, 4.6, 106, [&](double x, int j) { g.rect(x, g.n - 6, 4.6, 70, {.fill = stripes[j % 4]}); });
    g.path("M 48,n-1 L 60,n+14 L 72,n-1", {.stroke = Clothes::gold, .width = 3, .join = roundJoin});
    g.path("M 48,n-1 L 60,n+14 L 72,n-1", {.stroke = Clothes::red, .width = 1, .dash = {2, 2}});
}

void guayabera(const Garment& g) {
    for (const double x : {36, 40, 80, 84})
        g.path("M x,n+2 V 112", {.stroke = g.dark(0.2), .width = 1.2}, {{'x', x}});
    // Each dotted line runs midway between two tucks: 38 between 36 and 40, 82 between 80 and 84.
    for (const double x : {38, 82})
        eachBelow(g.n + 6, 9, 110, [&](double y, int) { g.circle(x, y, 0.9, {.fill = g.dark(0.4)}); });
    for (const auto& [x, d] : {std::pair{44.0, 10.0}, {66.0, 10.0}, {44.0, 30.0}, {66.0, 30.0}})
        g.rect(x, g.n + d, 10, 9, {.rx = 1.5, .stroke = g.dark(0.3), .width = 1.1});
    g.path("M 50,n-1 L 47,n+7 L 58,n+3 Z M 70,n-1 L 73,n+7 L 62,n+3 Z",
           {.fill = g.light(0.15), .stroke = g.ink, .width = 1, .join = roundJoin});
}

void sailortop(const Garment& g) {
    // Stripes begin at n+30, clear of the collar, whose point reaches n+24.
    eachBelow(g.n + 30, 6, 114, [&](double y, int) { g.rect(14, y, 92, 3, {.fill = Clothes::navy}); });
    g.path("M 34,n-2 L 60,n+18 L 86,n-2 L 86,n+5 L 60,n+24 L 34,n+5 Z",
           {.fill = Clothes::navy, .stroke = g.ink, .width = 1.2, .join = roundJoin});
    g.path("M 40,n+3 L 60,n+19 L 80,n+3", {.stroke = Clothes::white, .width = 1.4, .join = roundJoin});
    // Drawn last, because the scarf knot has to cover the place where the collar and its white
    // line meet.
    g.path("M 52,n+14 L 68,n+14 L 60,n+26 Z", {.fill = Clothes::red, .stroke = g.ink, .width = 1.2, .join = roundJoin});
}

// The size must be kept in step with the entries: too many will not compile, while too few leave
// value-initialised entries at the end without a usable name or painter.
constexpr std::array<NamedGarment, 23> kEverydayGarments{{
    {"hoodie", hoodie},       {"sweater", sweater},         {"stripedtee", stripedtee}, {"raincoat", raincoat},
    {"overalls", overalls},   {"pajamas", pajamas},         {"suit", suit},             {"blazer", blazer},
    {"cardigan", cardigan},   {"gamertee", gamertee},       {"codetee", codetee},       {"smock", smock},
    {"denim", denim},         {"puffer", puffer},           {"varsity", varsity},       {"tracksuit", tracksuit},
    {"floralshirt", floralshirt}, {"labcoat", labcoat},     {"chefjacket", chefjacket}, {"sweatervest", sweatervest},
    {"fugu", fugu},           {"guayabera", guayabera},     {"sailortop", sailortop},
}};

} // namespace

std::span<const NamedGarment> everydayGarments() {
    // The span refers to an array with static storage, so it stays valid for the whole run and
    // callers own nothing.
    return kEverydayGarments;
}

} // namespace kobble::render
