#pragma once

#include "core/codec/Codec.hpp"
#include "core/Kind.hpp"
#include "core/codec/Record.hpp"
#include "render/look/OutfitPiece.hpp"
#include "render/look/RideStyle.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::render {

// How a pet looks to the art. Looks that draw differently never compare equal, since drawn
// textures are cached by the look.
struct PetLook {
    core::Kind kind = core::Kind::cat;
    std::string fur;                 // "#RRGGBB", compared exactly
    std::vector<OutfitPiece> outfit; // in stored order
    std::optional<RideStyle> ride;   // absent on foot
    bool faceView = false;           // a walking pet without a ride faces the viewer

    friend bool operator==(const PetLook&, const PetLook&) = default;

    template <class Self = PetLook>
    static constexpr auto fields() {
        return core::fields(core::field("kind", &Self::kind), core::field("fur", &Self::fur),
                            core::field("outfit", &Self::outfit), core::field("ride", &Self::ride),
                            core::field("faceView", &Self::faceView));
    }
};

} // namespace kobble::render

KOBBLE_CODEC(kobble::render::PetLook);
