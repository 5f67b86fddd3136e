#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string>
#include <string_view>

namespace kobble::brain {

// How often surprises happen in the household; the user picks it.
enum class ChaosLevel { chill, normal, unhinged };

// The mean number of surprises an hour the level aims at.
double ratePerHour(ChaosLevel level);
// The least number of seconds between two surprises.
double minimumGap(ChaosLevel level);
// The level's name and a short description, in the application's language.
std::string label(ChaosLevel level);
std::string hint(ChaosLevel level);

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::ChaosLevel> {
    static constexpr std::array<std::string_view, 3> ids{"chill", "normal", "unhinged"};
};
