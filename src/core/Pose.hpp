#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string_view>

namespace kobble::core {

// The body poses the art can draw.
enum class Pose {
    sit, walk, clap, grabbed, sleep, peek, fight, fly, carry, box,
    stretch, hang, standoff, jump, teeter, dizzy, run, climb, dance,
};

} // namespace kobble::core

template <>
struct kobble::core::EnumIds<kobble::core::Pose> {
    static constexpr std::array<std::string_view, 19> ids{
        "sit", "walk", "clap", "grabbed", "sleep", "peek", "fight", "fly", "carry", "box",
        "stretch", "hang", "standoff", "jump", "teeter", "dizzy", "run", "climb", "dance",
    };
};
