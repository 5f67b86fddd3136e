#pragma once

#include "render/look/HeadAnchors.hpp"
#include "render/outfits/JobClothes.hpp"
#include "render/paint/RGB.hpp"

#include <string_view>

namespace kobble::render {

class Painter;
struct RigPalette;

// Work accessories worn on the head, the face or round the neck of the front-view pet: caps,
// helmets, masks, a stethoscope, a satchel and the like. x is the same for every kind; y follows
// the kind's anchors. Only the palette's ink is read.
struct JobGear {
    JobGear() = delete;

    // Where the accessory painter places things on a kind (the head width is not read here).
    using Anchors = HeadAnchors;

    static constexpr RGB gold = JobClothes::gold;
    static constexpr RGB white = JobClothes::white;
    static constexpr RGB steel = JobClothes::steel;
    static constexpr RGB black = JobClothes::black;

    // Draws the gear `id` (compared exactly) in `color` and answers true, or draws nothing and
    // answers false for an id it does not know.
    static bool draw(std::string_view id, RGB color, const Anchors& anchors, const Painter& painter,
                     const RigPalette& palette);
};

} // namespace kobble::render
