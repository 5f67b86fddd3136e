#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <string>

namespace kobble::signals {

// A flight the user follows.
struct TrackedFlight {
    std::string number;
    std::string date; // the flight's day, "YYYY-MM-DD"; compared as text

    bool operator==(const TrackedFlight&) const = default;

    template <class Self = TrackedFlight>
    static constexpr auto fields() {
        return core::fields(core::field("number", &Self::number), core::field("date", &Self::date));
    }
};

} // namespace kobble::signals

KOBBLE_CODEC(kobble::signals::TrackedFlight);
