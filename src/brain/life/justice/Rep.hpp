#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string>
#include <string_view>

namespace kobble::brain {

// The user's reputation with the household, worked out from the interaction log.
enum class Rep { fair, playsFavorites, peacekeeper, pushover, chaosAgent };

// The reputation in words, in the application's language.
std::string label(Rep rep);

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::Rep> {
    static constexpr std::array<std::string_view, 5> ids{"fair", "playsFavorites", "peacekeeper", "pushover",
                                                         "chaosAgent"};
};
