#pragma once

#include "core/EnumIds.hpp"

#include <array>
#include <string_view>

namespace kobble::brain {

// The moods a pet shows; a new pet starts neutral.
enum class Mood { neutral, happy, angry, sad, love, sus };

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::Mood> {
    static constexpr std::array<std::string_view, 6> ids{"neutral", "happy", "angry", "sad", "love", "sus"};
};
