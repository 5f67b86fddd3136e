#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string_view>

namespace kobble::stage {

// How often pets speak in bubbles: never, at most one bubble every 90 s, or always.
enum class SpeechLevel { none, low, normal };

} // namespace kobble::stage

template <>
struct kobble::core::EnumIds<kobble::stage::SpeechLevel> {
    static constexpr std::array<std::string_view, 3> ids{"none", "low", "normal"};
};
