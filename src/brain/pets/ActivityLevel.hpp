#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string>
#include <string_view>

namespace kobble::brain {

// How lively the pets are on the desktop; a user setting.
enum class ActivityLevel { calm, normal, lively };

// Multiplies the score of wandering off.
constexpr double moveFactor(ActivityLevel level) {
    switch (level) {
    case ActivityLevel::calm:
        return 0.45;
    case ActivityLevel::normal:
        return 1.0;
    case ActivityLevel::lively:
        return 1.5;
    }
    return 1.0;
}

// Multiplies the pause before a pet's next behaviour.
constexpr double pace(ActivityLevel level) {
    switch (level) {
    case ActivityLevel::calm:
        return 2.0;
    case ActivityLevel::normal:
        return 1.0;
    case ActivityLevel::lively:
        return 0.6;
    }
    return 1.0;
}

// The setting's name in the application's language.
std::string label(ActivityLevel level);

// Stretches the gap between two building projects.
constexpr double buildGapFactor(ActivityLevel level) {
    switch (level) {
    case ActivityLevel::calm:
        return 1.5;
    case ActivityLevel::normal:
        return 1.0;
    case ActivityLevel::lively:
        return 0.75;
    }
    return 1.0;
}

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::ActivityLevel> {
    static constexpr std::array<std::string_view, 3> ids{"calm", "normal", "lively"};
};
