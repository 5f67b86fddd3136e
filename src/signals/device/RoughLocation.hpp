#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

namespace kobble::signals {

// A coarse position. It keeps the numbers it is given: its producer rounds them to a tenth of a
// degree first.
struct RoughLocation {
    double latitude = 0;  // degrees, north positive
    double longitude = 0; // degrees, east positive

    bool operator==(const RoughLocation&) const = default;

    template <class Self = RoughLocation>
    static constexpr auto fields() {
        return core::fields(core::field("latitude", &Self::latitude),
                            core::field("longitude", &Self::longitude));
    }
};

} // namespace kobble::signals

KOBBLE_CODEC(kobble::signals::RoughLocation);
