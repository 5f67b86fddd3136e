/*
 * Paints one head ornament chosen by id: headwear packs its arguments into a Piece and
 * catalogue::draw picks the function from kHeadwear. Heights are offsets from the head top,
 * negative ones going up, and a few pieces use the eye line as well. Shapes are laid from back to
 * front so that brims, knots and bobbles cover the joins beneath them. Thin parts such as visors
 * and bands are stroked twice along the same path, wide in ink and then narrower in colour, which
 * gives a line with an outline.
 */
#include "render/accessories/Accessories.hpp"
#include "render/accessories/Catalogue.hpp"

#include <array>

// The hats and head ornaments of the first catalogue, on the head top; six widen with the head.

namespace kobble::render {
namespace {

using catalogue::line;
using catalogue::yellow;
using catalogue::outlined;
using catalogue::Piece;

const RGB cream = RGB::opaque(0xFAF7F0);

void tophat(const Piece& x) {
    const double t = x.a.headTop;
    x.p.rect(46, t - 18, 28, 20, {.rx = 2, .fill = x.c, .stroke = x.ink(), .width = 2.5});
    x.p.rect(40, t - 1, 40, 5, {.rx = 2.5, .fill = x.c, .stroke = x.ink(), .width = 2.5});
    // The ribbon fills t−5 to t−1 and stops exactly where the brim begins.
    x.p.rect(46, t - 5, 28, 4, {.fill = x.palette.anger});
}

void brimhat(const Piece& x) {
    const double t = x.a.headTop;
    x.p.ellipse(60, t + 2, 28, 5, {.fill = x.c, .stroke = x.ink(), .width = 2.5});
    // The crown goes over the brim so that the brim's rear edge is hidden. Its control points at
    // t−16 are not reached: the curve peaks at (1 − 48 − 48 + 1) / 8, about t−11.8.
    x.p.path(Piece::d("M46 t+1 C46 t-16 74 t-16 74 t+1 Z", {{'t', t}}),
             outlined(x.c, x.ink(), 2.5, LineJoin::round));
}

void buckethat(const Piece& x) {
    const std::initializer_list<std::pair<char, double>> t{{'t', x.a.headTop}};
    x.p.path(Piece::d("M44 t+6 C44 t-12 76 t-12 76 t+6 Z", t), outlined(x.c, x.ink(), 2.5));
    // The brim starts at t+5 and is painted second, which hides the crown's closing line at t+6.
    x.p.path(Piece::d("M38 t+5 L82 t+5 L90 t+12 L30 t+12 Z", t),
             outlined(x.c, x.ink(), 2.5, LineJoin::round));
}

void cap(const Piece& x) {
    const std::initializer_list<std::pair<char, double>> t{{'t', x.a.headTop}};
    x.p.path(Piece::d("M44 t+6 C44 t-10 76 t-10 76 t+6 Z", t), outlined(x.c, x.ink(), 2.5));
    const std::string visor = Piece::d("M70 t+5 L90 t+7", t);
    // The ink stroke has to come first: the colour stroke of 2.5 over one of 5 leaves a rim of
    // 1.25 on either side.
    x.p.path(visor, line(x.ink(), 5, LineCap::round));
    x.p.path(visor, line(x.c, 2.5, LineCap::round));
}

void chefhat(const Piece& x) {
    const double t = x.a.headTop;
    const CircleStyle puff{.fill = x.c, .stroke = x.ink(), .width = 2.5};
    x.p.circle(50, t - 10, 8, puff);
    x.p.circle(70, t - 10, 8, puff);
    x.p.circle(60, t - 15, 9, puff);
    // Covers t−8 to t+2 and so hides the lower parts of the three puffs, which reach down to t−2
    // and t−6.
    x.p.rect(46, t - 8, 28, 10, {.rx = 2, .fill = x.c, .stroke = x.ink(), .width = 2.5});
}

void beret(const Piece& x) {
    const double t = x.a.headTop;
    // Moving to the ellipse's centre, turning and moving back tilts it in place; a bare rotation
    // would swing it about the canvas origin.
    x.p.withTransform(Transform::translation(56, t + 1).rotated(-10).translated(-56, -(t + 1)),
                      [&] { x.p.ellipse(56, t + 1, 20, 7, {.fill = x.c, .stroke = x.ink(), .width = 2.5}); });
    x.p.circle(54, t - 6, 2.5, {.fill = x.c, .stroke = x.ink(), .width = 1.5});
}

void gradcap(const Piece& x) {
    const std::initializer_list<std::pair<char, double>> t{{'t', x.a.headTop}};
    const RGB gold = RGB::opaque(0xF2C12E);
    x.p.path(Piece::d("M44 t+2 L46 t-6 L74 t-6 L76 t+2 Z", t), outlined(x.c, x.ink(), 2, LineJoin::round));
    // The board runs from t−18 to t+2 and hides the top of the cap under it. Its centre is t−8,
    // where the button sits and the tassel cord starts.
    x.p.path(Piece::d("M32 t-8 L60 t-18 L88 t-8 L60 t+2 Z", t), outlined(x.c, x.ink(), 2.2, LineJoin::round));
    x.p.circle(60, x.a.headTop - 8, 1.6, {.fill = gold});
    x.p.path(Piece::d("M60 t-8 L82 t-4 L82 t+10", t), line(gold, 1.6, LineCap::round));
    // The tassel is 3 wide from 80.5, so it is centred on the cord at x 82, and it overlaps the
    // cord's end by 1.
    x.p.rect(80.5, x.a.headTop + 9, 3, 6, {.rx = 1, .fill = gold});
}

void beanie(const Piece& x) {
    const double h = x.h();
    // The sides 64 − h and 56 + h are both h − 4 from x 60; with h at 30 they are 34 and 86.
    // Changing one constant alone would push the hat off centre.
    x.p.path(Piece::d("M l,t+8 C l,t-14 r,t-14 r,t+8 Z", {{'l', 64 - h}, {'t', x.a.headTop}, {'r', 56 + h}}),
             outlined(x.c, x.ink(), 2.5));
    x.p.circle(60, x.a.headTop - 10, 4, {.fill = RGB::white, .stroke = x.ink(), .width = 2});
}

void chullo(const Piece& x) {
    const double t = x.a.headTop;
    const double h = x.h();
    // The ear flaps come before the dome because its lower edge at t+8 has to cover their tops at
    // t+6. With h at 30 the flaps are centred on x 33 and 87.
    for (const double side : {-1.0, 1.0}) {
        const double cx = 60 + side * (h - 3);
        x.p.path(Piece::d("M l,t+6 L r,t+6 L x,t+22 Z", {{'l', cx - 5}, {'t', t}, {'r', cx + 5}, {'x', cx}}),
                 outlined(x.c, x.ink(), 2, LineJoin::round));
        x.p.path(Piece::d("M x,t+22 L x,t+30", {{'x', cx}, {'t', t}}), line(yellow, 2, LineCap::round));
        x.p.circle(cx, t + 31, 2.5, {.fill = yellow, .stroke = x.ink(), .width = 1});
    }
    x.p.path(Piece::d("M l,t+8 C l,t-14 r,t-14 r,t+8 Z", {{'l', 62 - h}, {'t', t}, {'r', 58 + h}}),
             outlined(x.c, x.ink(), 2.5));
    // The stripes are inset by 2 and then 4 from the dome's ends, since the dome narrows towards
    // the top.
    x.p.path(Piece::d("M l,t L r,t", {{'l', 64 - h}, {'t', t}, {'r', 56 + h}}), line(cream, 2.4));
    x.p.path(Piece::d("M l,t-5 L r,t-5", {{'l', 66 - h}, {'t', t}, {'r', 54 + h}}),
             line(RGB::opaque(0x2E8B57), 1.8));
    x.p.circle(60, t - 12, 3, {.fill = yellow, .stroke = x.ink(), .width = 1.2});
}

void tam(const Piece& x) {
    const double t = x.a.headTop;
    x.p.ellipse(60, t - 2, 25, 7.5, {.fill = x.c, .stroke = x.ink(), .width = 2.5});
    const std::string band = Piece::d("M38 t+2 Q60 t+7 82 t+2", {{'t', t}});
    x.p.path(band, line(RGB::opaque(0x2E7D32), 3, LineCap::round));
    // Reuses the green band's path with a thinner dashed stroke, so the red marks run along its
    // middle.
    x.p.path(band, {.stroke = RGB::opaque(0xC8102E), .width = 0.8, .dash = {3, 3}});
    x.p.circle(60, t - 10, 3.2, {.fill = RGB::opaque(0xC8102E), .stroke = x.ink(), .width = 1.2});
}

void gele(const Piece& x) {
    const std::initializer_list<std::pair<char, double>> t{{'t', x.a.headTop}};
    x.p.path(Piece::d("M40 t+7 C34 t-6 38 t-18 52 t-22 C60 t-24 72 t-22 82 t-14 C88 t-6 84 t+2 80 t+7 Z", t),
             outlined(x.c, x.ink(), 2.5, LineJoin::round));
    // The four folds fan out from one point, (60, t+4), and are painted over the cloth.
    for (const char* fold :
         {"M60 t+4 L46 t-14", "M60 t+4 L54 t-18", "M60 t+4 L64 t-19", "M60 t+4 L73 t-15"}) {
        x.p.path(Piece::d(fold, t), line(x.c.mixed(0, 0.25), 1.4));
    }
    x.p.circle(79, x.a.headTop - 2, 4, {.fill = x.c.mixed(255, 0.2), .stroke = x.ink(), .width = 1.5});
}

void crown(const Piece& x) {
    x.p.path(Piece::d("M46 t L48 t-14 L54 t-6 L60 t-16 L66 t-6 L72 t-14 L74 t Z", {{'t', x.a.headTop}}),
             outlined(x.c, x.ink(), 2.5, LineJoin::round));
}

void cone(const Piece& x) {
    x.p.path(Piece::d("M50 t+2 L60 t-22 L70 t+2 Z", {{'t', x.a.headTop}}),
             outlined(x.c, x.ink(), 2.5, LineJoin::round));
    x.p.circle(60, x.a.headTop - 22, 3, {.fill = RGB::opaque(0xFFD66B), .stroke = x.ink(), .width = 1.5});
}

void helmet(const Piece& x) {
    const double h = x.h();
    // The path is left open at the bottom, so no outline crosses the face, and the low alpha keeps
    // the face visible. It depends on both the eye line and the head top, so the dome stretches
    // with the distance between them.
    x.p.path(Piece::d("M l,e+4 C l,t-14 r,t-14 r,e+4",
                      {{'l', 57 - h}, {'e', x.a.eyes}, {'t', x.a.headTop}, {'r', 63 + h}}),
             outlined(catalogue::withAlpha(x.c.mixed(255, 0), 0.35), x.ink(), 2.5));
}

void headband(const Piece& x) {
    const double h = x.h();
    x.p.path(Piece::d("M l,t+9 Q60 t+3 r,t+9", {{'l', 62 - h}, {'t', x.a.headTop}, {'r', 58 + h}}),
             line(x.c, 5, LineCap::round));
}

void bow(const Piece& x) {
    x.p.path(Piece::d("M62 t+2 L52 t-5 L52 t+9 Z M62 t+2 L72 t-5 L72 t+9 Z", {{'t', x.a.headTop}}),
             outlined(x.c, x.ink(), 2, LineJoin::round));
    x.p.circle(62, x.a.headTop + 2, 2.5, {.fill = x.c, .stroke = x.ink(), .width = 1.5});
}

void flowers(const Piece& x) {
    for (int i = 0; i < 5; ++i) {
        // Odd positions, x 50 and 70, are yellow and sit 3 higher; x 40, 60 and 80 take the
        // piece's colour.
        const bool yellowOne = i % 2 == 1;
        x.p.circle(40 + 10 * i, x.a.headTop + (yellowOne ? -1 : 2), 4,
                   {.fill = yellowOne ? RGB::opaque(0xFFD66B) : x.c, .stroke = x.ink(), .width = 1.5});
    }
}

void hairsticks(const Piece& x) {
    const std::string sticks = Piece::d("M70 t+6 L90 t-12 M74 t+8 L94 t-6", {{'t', x.a.headTop}});
    x.p.path(sticks, line(x.ink(), 3.2, LineCap::round));
    x.p.path(sticks, line(x.c, 1.8, LineCap::round));
    x.p.circle(78, x.a.headTop + 2, 3.6, {.fill = RGB::opaque(0xF4A6B8), .stroke = x.ink(), .width = 1.2});
}

void pencil(const Piece& x) {
    const std::initializer_list<std::pair<char, double>> t{{'t', x.a.headTop}};
    const std::string body = Piece::d("M70 t+10 L92 t-4", t);
    x.p.path(body, line(x.ink(), 6, LineCap::round));
    x.p.path(body, line(x.c, 3.6));
    x.p.path(Piece::d("M90 t-3 L95 t-6 L92 t-0.5 Z", t), outlined(RGB::opaque(0xF5DEB3), x.ink(), 1));
    // The eraser runs along the first 2.5 units of the body at the same slope and width, so it
    // must be painted after the body.
    x.p.path(Piece::d("M70 t+10 L72.5 t+8.4", t), line(RGB::opaque(0xF28B82), 3.6));
}

// Headphones and headset: a band over the head and two cups at the sides, `cup` wide and `tall` high.
void phones(const Piece& x, double outer, double inner, double inset, double cup, double tall, double radius,
            double lift) {
    const double h = x.h();
    const std::string band = Piece::d("M l,e-4 C l,t-16 r,t-16 r,e-4",
                                      {{'l', 58 - h}, {'e', x.a.eyes}, {'t', x.a.headTop}, {'r', 62 + h}});
    x.p.path(band, line(x.ink(), outer, LineCap::round));
    x.p.path(band, line(x.c, inner, LineCap::round));
    // inset is half of what a wider cup adds, which keeps the cup centres in place. At h 30,
    // headphones (cup 9, inset 0) put the left cup at 23 to 32 and headset (cup 11, inset 1) at 22
    // to 33, both centred on 27.5; the right cups are centred on 92.5. The lift values do the same
    // for height, with both centres at e−2.5.
    for (const double left : {53 - inset - h, 58 - inset + h}) {
        x.p.rect(left, x.a.eyes - lift, cup, tall,
                 {.rx = radius, .fill = x.c, .stroke = x.ink(), .width = 2});
    }
}

void headphones(const Piece& x) {
    phones(x, 5, 2.6, 0, 9, 15, 4, 10);
}

// Adds to phones a light on the right cup and a microphone boom from the left one. phones has to
// run first, or its cups would cover both the light and the start of the boom.
void headset(const Piece& x) {
    phones(x, 6, 3.2, 1, 11, 17, 5, 11);
    const double e = x.a.eyes;
    x.p.circle(62 + x.h(), e - 2.5, 2.2, {.fill = RGB::opaque(0x22D3EE)});
    x.p.path(Piece::d("M l,e+4 Q m,e+14 50 e+14", {{'l', 57 - x.h()}, {'e', e}, {'m', 62 - x.h()}}),
             line(x.ink(), 2.4, LineCap::round));
    // Centred 1 beyond the boom's end at x 50, so it hides the end of the stroke.
    x.p.circle(49, e + 14, 2.6, {.fill = x.ink()});
}

// The array length is written out and must be raised together with the rows.
constexpr std::array<catalogue::Entry, 21> kHeadwear{{
    {"tophat", tophat},
    {"beret", beret},
    {"chefhat", chefhat},
    {"brimhat", brimhat},
    {"headband", headband},
    {"helmet", helmet},
    {"crown", crown},
    {"chullo", chullo},
    {"tam", tam},
    {"gele", gele},
    {"hairsticks", hairsticks},
    {"headphones", headphones},
    {"buckethat", buckethat},
    {"beanie", beanie},
    {"cone", cone},
    {"flowers", flowers},
    {"cap", cap},
    {"bow", bow},
    {"headset", headset},
    {"gradcap", gradcap},
    {"pencil", pencil},
}};

} // namespace

// The result comes straight from catalogue::draw, so false leaves the caller free to try
// elsewhere.
bool Accessories::headwear(std::string_view id, RGB color, const HeadAnchors& a, const Painter& painter,
                           const RigPalette& palette) {
    return catalogue::draw(kHeadwear, id, {color, a, painter, palette});
}

} // namespace kobble::render
