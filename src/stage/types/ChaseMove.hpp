#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string_view>

namespace kobble::stage {

// A runner's move for one leg of a chase. The order is the planner's candidate order.
enum class ChaseMove {
    sprint, juke, leapUp, climbUp, gapJump, dropDown, slideDown, offScreen,
    decoy, fakeNap, balloons, peel, rescue,
};

// Anything but running along the surface: worth a replay.
constexpr bool isDaring(ChaseMove move) { return move >= ChaseMove::leapUp; }

} // namespace kobble::stage

template <>
struct kobble::core::EnumIds<kobble::stage::ChaseMove> {
    static constexpr std::array<std::string_view, 13> ids{
        "sprint", "juke", "leapUp", "climbUp", "gapJump", "dropDown", "slideDown", "offScreen",
        "decoy", "fakeNap", "balloons", "peel", "rescue",
    };
};
