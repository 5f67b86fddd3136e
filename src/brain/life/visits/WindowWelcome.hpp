#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string_view>

namespace kobble::brain {

// How a window's owner receives a pet that lands on its window top.
enum class WindowWelcome { welcome, watch, chaseOff };

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::WindowWelcome> {
    static constexpr std::array<std::string_view, 3> ids{"welcome", "watch", "chaseOff"};
};
