/*
 * Draws a cap, a curly wig and a chest badge as layers placed from the head anchors, so one
 * drawing follows heads of different heights. The horizontal centre is fixed at x 60, and of the
 * three only the wig also widens with the head.
 */
#include "render/props/PoliceArt.hpp"

#include "render/outfits/PathText.hpp"
#include "render/paint/Painter.hpp"
#include "render/rig/RigPalette.hpp"

#include <algorithm>

namespace kobble::render {

void PoliceArt::drawCap(RGB color, const HeadAnchors& a, const Painter& p, const RigPalette& palette) {
    // The letter t in the path text stands for the head top: at 20, "t+7" becomes 27.
    const std::initializer_list<std::pair<char, double>> t{{'t', a.headTop}};
    p.path(pathText("M43 t+7 C43 t-11 77 t-11 77 t+7 Z", t),
           {.fill = color, .stroke = palette.ink, .width = 2.5, .join = LineJoin::round});
    // Drawn after the dome to cover its lower edge: the band runs from 3.5 to 9.5 below the head
    // top, the edge lies at 7.
    p.rect(41, a.headTop + 3.5, 38, 6,
           {.rx = 2, .fill = color.mixed(255, 0.25), .stroke = palette.ink, .width = 2.2});
    // The peak is stroked twice, and the narrower coloured line leaves about one unit of ink
    // showing on each side.
    p.path(pathText("M50 t+10 Q60 t+15 70 t+10", t),
           {.stroke = palette.ink, .width = 4.6, .cap = LineCap::round});
    p.path(pathText("M50 t+10 Q60 t+14 70 t+10", t),
           {.stroke = color.mixed(0, 0.25), .width = 2.6, .cap = LineCap::round});
    p.circle(60, a.headTop - 3, 3.6, {.fill = badgeColor, .stroke = palette.ink, .width = 1.4});
}

void PoliceArt::drawWig(RGB color, const HeadAnchors& a, const Painter& p, const RigPalette& palette) {
    // The wig's cap hangs 17.5 below its top; on a head whose top sits low between raised eyes
    // (the frog) it is lifted so the cap ends four units above the eye line instead of hiding it.
    const double t = std::min(a.headTop, a.eyes - 21.5);
    const double hw = a.headWidth / 2;
    const RGB shade = color.mixed(0, 0.12);
    // The side curls come first so that the wig's cap overlaps them.
    for (const double side : {-1.0, 1.0}) {
        const double x = 60 + side * 0.98 * hw;
        p.circle(x, t + 17, 6.8, {.fill = shade, .stroke = palette.ink, .width = 1.8});
        p.circle(x, t + 25, 5.2, {.fill = shade, .stroke = palette.ink, .width = 1.6});
    }
    p.ellipse(60, t + 6, 0.96 * hw, 11.5, {.fill = color, .stroke = palette.ink, .width = 2.2});
    struct Curl {
        double f, dy, r;
    };
    // Offsets are fractions of the half width while radii are fixed: with a half width of 30 the
    // outer curls sit 18.6 from the centre, and a wider head spreads them apart.
    for (const Curl curl :
         {Curl{-0.62, 7, 6.2}, Curl{-0.22, 1.5, 7}, Curl{0.22, 1.5, 7}, Curl{0.62, 7, 6.2}}) {
        p.circle(60 + curl.f * hw, t + curl.dy, curl.r, {.fill = color, .stroke = palette.ink, .width = 1.8});
    }
    RGB parting = palette.ink;
    parting.a = 0.35;
    p.path(pathText("M l,t+11 Q60 t+16 r,t+11", {{'l', 60 - hw / 2}, {'t', t}, {'r', 60 + hw / 2}}),
           {.stroke = parting, .width = 1.2, .cap = LineCap::round});
}

void PoliceArt::drawBadge(RGB color, const HeadAnchors& a, const Painter& p, const RigPalette& palette) {
    const double y = a.neck + 14;
    p.path(pathText("M68 y-7 L80 y-7 L80 y+1 Q80 y+8 74 y+11 Q68 y+8 68 y+1 Z", {{'y', y}}),
           {.fill = color, .stroke = palette.ink, .width = 2, .join = LineJoin::round});
    p.circle(74, y, 2.4, {.fill = color.mixed(0, 0.25)});
}

} // namespace kobble::render
