#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <string>

namespace kobble::brain {

// One squabble of a guest, counted by the guest's stay key.
struct GuestTally {
    std::string key;
    int day = 0;

    bool operator==(const GuestTally&) const = default;
    template <class Self = GuestTally>
    static constexpr auto fields() {
        return core::fields(core::field("key", &Self::key), core::field("day", &Self::day));
    }
};

} // namespace kobble::brain

KOBBLE_CODEC(kobble::brain::GuestTally);
