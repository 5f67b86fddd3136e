#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string_view>

namespace kobble::core {

// The moods a pet shows; a new pet starts neutral.
enum class Mood { neutral, happy, angry, sad, love, sus };

} // namespace kobble::core

template <>
struct kobble::core::EnumIds<kobble::core::Mood> {
    static constexpr std::array<std::string_view, 6> ids{"neutral", "happy", "angry", "sad", "love", "sus"};
};
