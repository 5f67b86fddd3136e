#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string_view>

namespace kobble::signals {

// One side of a game: the scoring side of a goal, the carded side, a final's winner.
enum class ScoreSide { home, away };

} // namespace kobble::signals

template <>
struct kobble::core::EnumIds<kobble::signals::ScoreSide> {
    static constexpr std::array<std::string_view, 2> ids{"home", "away"};
};
