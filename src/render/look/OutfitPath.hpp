#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <string>

namespace kobble::render {

// One path of a design the user drew for a "custom" outfit piece.
struct OutfitPath {
    std::string d;        // SVG path data in the 120 by 120 art space
    std::string fill;     // "#RRGGBB"
    bool outline = false; // also outlined in the palette's ink

    friend bool operator==(const OutfitPath&, const OutfitPath&) = default;

    template <class Self = OutfitPath>
    static constexpr auto fields() {
        return core::fields(core::field("d", &Self::d), core::field("fill", &Self::fill),
                            core::field("outline", &Self::outline));
    }
};

} // namespace kobble::render

KOBBLE_CODEC(kobble::render::OutfitPath);
