#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string_view>

namespace kobble::app {

// How a received special delivery is shown: played at once, asked first, kept in the panel, or not at all.
enum class DeliveryReceiveMode { play, ask, panel, off };

} // namespace kobble::app

template <>
struct kobble::core::EnumIds<kobble::app::DeliveryReceiveMode> {
    static constexpr std::array<std::string_view, 4> ids{"play", "ask", "panel", "off"};
};
