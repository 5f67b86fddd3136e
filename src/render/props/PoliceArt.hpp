#pragma once

#include "render/look/HeadAnchors.hpp"
#include "render/paint/RGB.hpp"

namespace kobble::render {

class Painter;
struct RigPalette;

// The police and court pieces a pet wears: the officer's cap, the judge's wig and the badge,
// placed on the kind's head anchors in the front-view art space.
struct PoliceArt {
    PoliceArt() = delete;

    static constexpr RGB capColor = RGB::opaque(0x2F4A87);
    static constexpr RGB badgeColor = RGB::opaque(0xF6C445);
    static constexpr RGB judgeWigColor = RGB::opaque(0xECE8F2);

    // On the head top, with a small gold badge on the crown.
    static void drawCap(RGB color, const HeadAnchors& a, const Painter& painter, const RigPalette& palette);
    // Curled, as wide as the head, its cap kept clear of the eyes.
    static void drawWig(RGB color, const HeadAnchors& a, const Painter& painter, const RigPalette& palette);
    // A shield on the chest, right of the centre line, 14 below the neck line.
    static void drawBadge(RGB color, const HeadAnchors& a, const Painter& painter, const RigPalette& palette);
};

} // namespace kobble::render
