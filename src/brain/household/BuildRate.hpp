#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace kobble::brain {

// How often the pets start building projects on windows; a user setting.
enum class BuildRate { often, sometimes, rarely, off };

// Multiplies the score of building, relative to `sometimes`; `off` offers no build at all.
constexpr double factor(BuildRate rate) {
    switch (rate) {
    case BuildRate::often:
        return 2.5;
    case BuildRate::sometimes:
        return 1.0;
    case BuildRate::rarely:
        return 0.3;
    case BuildRate::off:
        return 0.0;
    }
    return 1.0;
}

// Seconds between two builds at least; none when building is off.
constexpr std::optional<double> minimumGap(BuildRate rate) {
    switch (rate) {
    case BuildRate::often:
        return 2700;
    case BuildRate::sometimes:
        return 6000;
    case BuildRate::rarely:
        return 14400;
    case BuildRate::off:
        return std::nullopt;
    }
    return std::nullopt;
}

// Builds in any 24 hours at most.
constexpr int dailyCap(BuildRate rate) {
    switch (rate) {
    case BuildRate::often:
        return 12;
    case BuildRate::sometimes:
        return 6;
    case BuildRate::rarely:
        return 3;
    case BuildRate::off:
        return 0;
    }
    return 0;
}

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::BuildRate> {
    static constexpr std::array<std::string_view, 4> ids{"often", "sometimes", "rarely", "off"};
};
