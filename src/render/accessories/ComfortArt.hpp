#pragma once

#include "render/look/HeadAnchors.hpp"
#include "render/look/OutfitPiece.hpp"
#include "render/paint/RGB.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace kobble::render {

class Painter;
struct RigPalette;

// The comfort pet's scarf: a pink band round the neck with a hanging end and a small cream heart.
struct ComfortArt {
    ComfortArt() = delete;

    static constexpr std::string_view scarfColor = "#E58BA3";
    static constexpr std::string_view heartColor = "#FFF1D6";
    static constexpr std::string_view shape = "comfortscarf";

    // `outfit` without its neck pieces and scarves, followed by the one comfort scarf.
    static std::vector<OutfitPiece> comfortOutfit(const std::vector<OutfitPiece>& outfit);
    // Path text of a heart whose point is at (x, y + size) and notch at (x, y − size).
    static std::string heart(double x, double y, double size);
    // The scarf in `color` on the neck line of `a`.
    static void drawScarf(RGB color, const HeadAnchors& a, const Painter& painter, const RigPalette& palette);
};

} // namespace kobble::render
