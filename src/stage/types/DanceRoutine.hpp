#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string_view>

namespace kobble::stage {

// The routines pets dance side by side after a celebration.
enum class DanceRoutine { pinchKnock, heelHop, lockDrop, funk, shimmy };

} // namespace kobble::stage

template <>
struct kobble::core::EnumIds<kobble::stage::DanceRoutine> {
    static constexpr std::array<std::string_view, 5> ids{"pinchKnock", "heelHop", "lockDrop", "funk", "shimmy"};
};
