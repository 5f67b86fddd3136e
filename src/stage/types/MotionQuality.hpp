#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string_view>

namespace kobble::stage {

// The animation quality setting: the moving frame rate and how often window ledges are polled.
enum class MotionQuality { light, balanced, smooth };

} // namespace kobble::stage

template <>
struct kobble::core::EnumIds<kobble::stage::MotionQuality> {
    static constexpr std::array<std::string_view, 3> ids{"light", "balanced", "smooth"};
};
