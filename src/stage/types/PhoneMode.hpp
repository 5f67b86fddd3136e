#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string_view>

namespace kobble::stage {

// What a pet does with the phone in its paws; each mode has its own screen.
enum class PhoneMode { text, scroll, call, film, live };

} // namespace kobble::stage

template <>
struct kobble::core::EnumIds<kobble::stage::PhoneMode> {
    static constexpr std::array<std::string_view, 5> ids{"text", "scroll", "call", "film", "live"};
};
