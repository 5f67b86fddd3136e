#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string>
#include <string_view>

namespace kobble::brain {

// The answers to the app's daily question about the user's day, in the order they are offered.
// The app stores the chosen one for the day; the brain neither sets nor reads it.
enum class TodayChip { good, okay, tired, busy, rough };

// The chip's text, in the application's language.
std::string label(TodayChip chip);

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::TodayChip> {
    static constexpr std::array<std::string_view, 5> ids{"good", "okay", "tired", "busy", "rough"};
};
