#pragma once

#include "render/look/HeadAnchors.hpp"
#include "render/paint/RGB.hpp"

#include <string_view>

namespace kobble::render {

class Painter;
struct RigPalette;

// The worn pieces above the body: hats, glasses, neckwear and props held on the right-hand side,
// placed on the kind's head anchors. Ids are compared exactly (case and spaces count); each
// drawing reads only the anchors, the piece colour and the palette's ink (and its anger red).
struct Accessories {
    Accessories() = delete;

    // The first catalogue, which dressing draws itself: hats and head ornaments. False, drawing
    // nothing, for any other id.
    static bool headwear(std::string_view id, RGB color, const HeadAnchors& a, const Painter& painter,
                         const RigPalette& palette);
    // The first catalogue's eyewear, neckwear and hand-held props.
    static bool facePiece(std::string_view id, RGB color, const HeadAnchors& a, const Painter& painter,
                          const RigPalette& palette);
    // The second catalogue; an id it does not know goes on to the job gear.
    static void moreAccessories(std::string_view id, RGB color, const HeadAnchors& a, const Painter& painter,
                                const RigPalette& palette);
};

} // namespace kobble::render
