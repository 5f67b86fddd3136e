#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "render/look/OutfitPath.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::render {

// One worn item: a garment, accessory or gear id (or "custom" with its own paths), its colour and
// the slot it is worn in ("body" for body garments).
struct OutfitPiece {
    std::string shape;
    std::string color; // "#RRGGBB"
    std::string slot;
    // Absent and empty differ: only a "custom" piece carries paths.
    std::optional<std::vector<OutfitPath>> paths;

    friend bool operator==(const OutfitPiece&, const OutfitPiece&) = default;

    template <class Self = OutfitPiece>
    static constexpr auto fields() {
        return core::fields(core::field("shape", &Self::shape), core::field("color", &Self::color),
                            core::field("slot", &Self::slot), core::field("paths", &Self::paths));
    }
};

} // namespace kobble::render

KOBBLE_CODEC(kobble::render::OutfitPiece);
