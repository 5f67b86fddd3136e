#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <string>
#include <vector>

namespace kobble::brain {

// A pet's lasting reluctance toward a friend's home after a cold visit.
struct TripFeeling {
    core::Uuid pet;
    std::string friendID;
    // 1 to 3.
    int level = 0;
    // The pet day of the last change to the level.
    int day = 0;
    // Pet days of recent cold visits, oldest first.
    std::vector<int> coldDays;

    bool operator==(const TripFeeling&) const = default;
    template <class Self = TripFeeling>
    static constexpr auto fields() {
        return core::fields(core::field("pet", &Self::pet),
                            core::field("friendID", &Self::friendID),
                            core::field("level", &Self::level), core::field("day", &Self::day),
                            core::field("coldDays", &Self::coldDays));
    }
};

} // namespace kobble::brain

KOBBLE_CODEC(kobble::brain::TripFeeling);
