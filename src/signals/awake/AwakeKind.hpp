#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string_view>

namespace kobble::signals {

// Why the computer is kept awake.
enum class AwakeKind { download, agent, manual };

// Why a hold ended. The last four are limits: the hold was cut short.
enum class AwakeEnd { workEnded, manualEnded, lowBattery, lowPowerMode, tooHot, tooLong };

constexpr bool isLimit(AwakeEnd end) {
    return end != AwakeEnd::workEnded && end != AwakeEnd::manualEnded;
}

} // namespace kobble::signals

template <>
struct kobble::core::EnumIds<kobble::signals::AwakeKind> {
    static constexpr std::array<std::string_view, 3> ids{"download", "agent", "manual"};
};

template <>
struct kobble::core::EnumIds<kobble::signals::AwakeEnd> {
    static constexpr std::array<std::string_view, 6> ids{"workEnded",    "manualEnded", "lowBattery",
                                                         "lowPowerMode", "tooHot",      "tooLong"};
};
