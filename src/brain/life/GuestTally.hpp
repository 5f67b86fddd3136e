#pragma once

#include "core/Record.hpp"

#include <string>

namespace kobble::brain {

// One squabble of a guest, counted by the guest's stay key.
struct GuestTally {
    std::string key;
    int day = 0;

    bool operator==(const GuestTally&) const = default;
    static constexpr auto fields() {
        return core::fields(core::field("key", &GuestTally::key), core::field("day", &GuestTally::day));
    }
};

} // namespace kobble::brain
