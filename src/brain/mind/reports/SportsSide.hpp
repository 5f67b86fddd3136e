#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string_view>

namespace kobble::brain {

// A pet's side in the matches of the user's club; stored on the pet as its id.
enum class SportsSide { yours, rival, none };

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::SportsSide> {
    static constexpr std::array<std::string_view, 3> ids{"yours", "rival", "none"};
};
