#pragma once

#include "core/Record.hpp"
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
    static constexpr auto fields() {
        return core::fields(core::field("pet", &TripFeeling::pet),
                            core::field("friendID", &TripFeeling::friendID),
                            core::field("level", &TripFeeling::level), core::field("day", &TripFeeling::day),
                            core::field("coldDays", &TripFeeling::coldDays));
    }
};

} // namespace kobble::brain
