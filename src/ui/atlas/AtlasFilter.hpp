#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string>
#include <string_view>

namespace kobble::ui::atlas {

// What the atlas shows: everything, the home and where the user's pets are, friends' cottages
// only, or only where the user's pets are away.
enum class AtlasFilter { all, mine, friends, away };

// "All", "My pets", "Friends", "Away", in the user's language.
std::string title(AtlasFilter filter);

} // namespace kobble::ui::atlas

template <>
struct kobble::core::EnumIds<kobble::ui::atlas::AtlasFilter> {
    static constexpr std::array<std::string_view, 4> ids{"all", "mine", "friends", "away"};
};
