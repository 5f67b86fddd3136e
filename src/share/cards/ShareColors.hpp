#pragma once

#include "render/paint/RGB.hpp"

namespace kobble::share {

// The share cards' fixed palette: a shared picture looks the same whatever the viewer's theme.
struct ShareColors {
    ShareColors() = delete;

    static constexpr render::RGB night = render::RGB::opaque(0x2A1E3D); // the episode card
    static constexpr render::RGB stage = render::RGB::opaque(0x3A2B55); // its stage
    static constexpr render::RGB hill = render::RGB::opaque(0x4C3A72);  // the hill, empty segments, the rule
    static constexpr render::RGB peach = render::RGB::opaque(0xFFD9C2); // small headings on the dark card
    static constexpr render::RGB beef = render::RGB::opaque(0xFF5C63);  // filled meter segments
    static constexpr render::RGB lilac = render::RGB::opaque(0xE4DCF2); // the story
    static constexpr render::RGB lilacDim = render::RGB::opaque(0xCFC6E0); // the dark card's link line
    static constexpr render::RGB cream = render::RGB::opaque(0xFFF4EC);    // the recap card
    static constexpr render::RGB ink = render::RGB::opaque(0x241F2B);      // dark text, outlines, borders
    static constexpr render::RGB ink2 = render::RGB::opaque(0x4A4552);     // secondary text on the light card
};

} // namespace kobble::share
