#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string_view>

namespace kobble::stage {

// Why the whole stage is hidden; several may hold at once.
enum class HideReason { hotkey, fullScreen, call, missionControl, setup, retired };

} // namespace kobble::stage

template <>
struct kobble::core::EnumIds<kobble::stage::HideReason> {
    static constexpr std::array<std::string_view, 6> ids{"hotkey",         "fullScreen", "call",
                                                         "missionControl", "setup",      "retired"};
};
