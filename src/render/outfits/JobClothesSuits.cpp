/*
 * Each function here bundles its arguments into a Garment and lays shapes over the torso from back
 * to front, so a later shape hides what it overlaps and the order of the calls is part of the
 * picture. Measures written with n move with the neck line, while the hem bands and the line ends
 * at 120 stay put. The two jackets paint their cloth pattern first and then hand a set of measures
 * to one shared routine, which adds the shirt front, lapels, front edge and buttons.
 */
#include "render/outfits/Garment.hpp"
#include "render/outfits/JobClothes.hpp"
#include "render/outfits/Sequence.hpp"
#include "render/rig/RigPalette.hpp"

#include <array>
#include <cmath>
#include <numbers>

// The space suit, the tailored jackets, the field vest, the wetsuit and the lifeguard tee.
namespace kobble::render {
namespace {

// The tweed and pinstripe jackets share their cut: shirt front, lapels, front edge and buttons.
struct Jacket {
    RGB shirt;
    // Tip of the shirt's V, below n. Both jackets keep it smaller than lapelDepth, so the lapels
    // close beneath it.
    double shirtDepth;
    double lapelDepth; // where the lapels meet the front edge, below n
    double lapelLow;   // the lapels' lower corners, below n
    double lapelInner; // x of the lapels' inner upper corner on the left
    // How far the lapels are darkened from the base; the two values after it are ink alphas.
    double lapelDark;
    double lapelInk;
    double edgeInk;
    // Centre of the upper button, below n; the second sits buttonGap lower.
    double buttonTop;
    double buttonGap;
    RGB button;
    RGB buttonRim;
};

// The lapels cover the sides of the shirt, and the front edge starts where they meet. With the
// tweed's measures and n 70, the shirt ends at y 84, the lapels meet at 96 and the buttons sit at
// 104 and 114.
void jacket(const Garment& g, const Jacket& j) {
    g.path("M 49,n-1 L 60,k L 71,n-1 Z", {.fill = j.shirt}, {{'k', g.n + j.shirtDepth}});
    // b mirrors a about the middle, x 60: 51 on the left gives 69 on the right. The letter l is a
    // value in this template, so its lines use the absolute L.
    g.path("M 46,n-2 L 57,l L 60,m L a,n+8 Z M 74,n-2 L 63,l L 60,m L b,n+8 Z",
           {.fill = g.dark(j.lapelDark), .stroke = g.inkAt(j.lapelInk), .width = 1.1, .join = roundJoin},
           {{'l', g.n + j.lapelLow}, {'m', g.n + j.lapelDepth}, {'a', j.lapelInner}, {'b', 120 - j.lapelInner}});
    g.path("M 60,m L 60,120", {.stroke = g.inkAt(j.edgeInk), .width = 1.2}, {{'m', g.n + j.lapelDepth}});
    for (const double d : {j.buttonTop, j.buttonTop + j.buttonGap})
        g.circle(62.5, g.n + d, 1.6, {.fill = j.button, .stroke = j.buttonRim, .width = 0.5});
}

} // namespace

void JobClothes::tweed(RGB base, double n, const Painter& p, const RigPalette& palette) {
    const Garment g{p, base, n, palette.ink};
    eachBelow(n, 6, 118, [&](double y, int) {
        // y grows by 6 per row, so floor(y / 6) changes parity each time and alternate rows move
        // right by 3, half a column. With n 70 the first row gives 11 and shifts, the next gives
        // 12 and does not.
        const double shift = static_cast<long long>(std::floor(y / 6)) % 2 != 0 ? 3 : 0;
        eachBelow(16, 6, 106, [&](double x, int) {
            g.path("M x,y l 2.6,2.6 l -2.6,2.6", {.stroke = g.light(0.3), .width = 1}, {{'x', x + shift}, {'y', y}});
        });
    });
    // Follows the weave, whose marks would otherwise run across the shirt and lapels.
    jacket(g, {hex("#F4E3C1"), 14, 26, 20, 51, 0.12, 0.55, 0.4, 34, 10, hex("#5A3A22"), g.ink});
    pocket(p, 68, n + 18, 13, 10, g.dark(0.1), false);
    g.path("M 70,n+18 l 2.5,-3.5 l 3,3.5 Z", {.fill = hex("#E5484D")});
}

void JobClothes::pinstripe(RGB base, double n, const Painter& p, const RigPalette& palette) {
    const Garment g{p, base, n, palette.ink};
    eachBelow(17, 5.5, 106, [&](double x, int) { p.rect(x, n - 6, 0.9, 70, {.fill = pureWhite(0.4)}); });
    jacket(g, {white, 18, 30, 22, 50, 0.15, 0.6, 0.45, 36, 10, black, hex("#1B1B1B")});
    g.path("M 69,n+20 h 9", {.stroke = white, .width = 1.6, .cap = roundCap});
}

void JobClothes::spaceSuit(RGB, double n, const Painter& p, const RigPalette& palette) {
    // The base colour is ignored and a clear one stored instead, so light() and dark() have no
    // suit colour to work from here.
    const Garment g{p, RGB::clear, n, palette.ink};
    p.rect(40, n - 4, 40, 8, {.rx = 4, .fill = steel, .stroke = g.inkAt(0.6), .width = 1.2});
    p.rect(40, n - 4, 40, 3, {.rx = 1.5, .fill = pureWhite(0.5)});
    p.rect(44, n + 12, 32, 20, {.rx = 3, .fill = hex("#5D6B82"), .stroke = g.ink, .width = 1.2});
    const std::array<const char*, 4> lights{"#E5484D", "#F2C12E", "#3FB8AF", "#3D7BE5"};
    // Centres at 50, 56.7, 63.4 and 70.1 keep the lights inside the panel, which spans x 44 to 76.
    for (int i = 0; i < 4; ++i)
        p.circle(50 + 6.7 * i, n + 18, 2, {.fill = hex(lights[i]), .stroke = g.ink, .width = 0.5});
    p.rect(48, n + 24, 24, 4, {.rx = 1.5, .fill = hex("#C7D2E0")});
    g.path("M 60,n+32 L 60,120", {.stroke = g.inkAt(0.4), .width = 1.2});
    p.circle(38, n + 8, 4, {.fill = hex("#E5484D"), .stroke = g.ink, .width = 0.8});
    p.rect(14, 96, 92, 4, {.fill = hex("#F28B3C")});
    p.rect(14, 102, 92, 1.6, {.fill = hex("#F28B3C")});
}

void JobClothes::fieldVest(RGB base, double n, const Painter& p, const RigPalette& palette) {
    const Garment g{p, base, n, palette.ink};
    // Hides the base fill under a shirt colour; the vest then brings the base back and leaves only
    // its V and the sides open.
    g.torso(hex("#E9EEF5"));
    g.path("M 36,n-1 L 48,n-1 L 60,n+18 L 72,n-1 L 84,n-1 L 84,122 L 36,122 Z",
           {.fill = base, .stroke = g.inkAt(0.5), .width = 1.1, .join = roundJoin});
    g.path("M 60,n+18 L 60,120", {.stroke = g.inkAt(0.45), .width = 1.2});
    // The first pair names its type so that the list can deduce it for the rest. The left pockets
    // end at 51 and the right ones begin at 69, which leaves room for the front edge and buttons.
    for (const auto& [x, d] : {std::pair{38.0, 22.0}, {69.0, 22.0}, {38.0, 38.0}, {69.0, 38.0}})
        pocket(p, x, n + d, 13, 12, g.dark(0.25), true);
    for (const double d : {24, 34, 44})
        p.circle(62.5, n + d, 1.4, {.fill = gold, .stroke = hex("#1B1B1B"), .width = 0.5});
}

void JobClothes::wetsuit(RGB base, double n, const Painter& p, const RigPalette& palette) {
    const Garment g{p, base, n, palette.ink};
    g.path("M 14,n+12 L 40,n+2 L 36,120 L 14,120 Z M 106,n+12 L 80,n+2 L 84,120 L 106,120 Z", {.fill = hex("#22D3EE")});
    p.rect(44, n - 4, 32, 7, {.rx = 3, .fill = g.light(0.12), .stroke = g.inkAt(0.5), .width = 1});
    g.path("M 60,n+3 L 60,120", {.stroke = g.inkAt(0.6), .width = 1.4});
    p.rect(58.7, n + 5, 2.6, 5, {.rx = 1, .fill = silver, .stroke = g.ink, .width = 0.6});
    // Follows the inner edges of the side panels, one unit nearer the middle.
    g.path("M 41,n+6 L 37,120 M 79,n+6 L 83,120", {.stroke = pureWhite(0.7), .width = 1.2});
    // Each t mirrors the previous control point, so the line bends up, down and up again between x
    // 46 and 70.
    g.path("M 46,n+22 q 4,-3 8,0 t 8,0 t 8,0", {.stroke = g.light(0.3), .width = 1.2, .cap = roundCap});
}

void JobClothes::lifeguardTee(RGB base, double n, const Painter& p, const RigPalette& palette) {
    const Garment g{p, base, n, palette.ink};
    g.path("M 46,n Q 60,n+9 74,n", {.stroke = white, .width = 3, .cap = roundCap});
    p.rect(14, n + 12, 92, 6, {.fill = white});
    p.circle(60, n + 29, 9, {.fill = white, .stroke = g.inkAt(0.6), .width = 1});
    p.circle(60, n + 29, 4, {.fill = base, .stroke = g.inkAt(0.6), .width = 0.8});
    // The radius 6.5 is midway between the ring's inner 4 and outer 9. At 45 degrees the dot lands
    // near 64.6, n+33.6.
    for (const double degrees : {45, 135, 225, 315}) {
        const double a = degrees * std::numbers::pi / 180;
        p.circle(60 + 6.5 * std::cos(a), n + 29 + 6.5 * std::sin(a), 1.7, {.fill = base});
    }
    p.rect(14, 98, 92, 4, {.fill = white});
}

} // namespace kobble::render
