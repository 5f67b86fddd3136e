#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string_view>

namespace kobble::app {

// Online, or offline: nothing leaves the computer.
enum class NetworkMode { online, offline };

} // namespace kobble::app

template <>
struct kobble::core::EnumIds<kobble::app::NetworkMode> {
    static constexpr std::array<std::string_view, 2> ids{"online", "offline"};
};
