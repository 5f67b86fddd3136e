#pragma once

#include "core/time/Date.hpp"
#include "nearby/look/NearbyLookLimits.hpp"

#include <algorithm>

namespace kobble::nearby {

// The time limit of one look-around run, which ends `lifetime` seconds after it began.
struct NearbyLookSchedule {
    core::Date start;

    constexpr core::Date deadline() const { return start.adding(NearbyLookLimits::lifetime); }
    // Seconds left, never negative.
    constexpr double remaining(core::Date now) const { return std::max(0.0, deadline().since(now)); }
    // True from the deadline on.
    constexpr bool isOver(core::Date now) const { return now >= deadline(); }

    bool operator==(const NearbyLookSchedule&) const = default;
};

} // namespace kobble::nearby
