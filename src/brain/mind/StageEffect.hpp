#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string_view>

namespace kobble::brain {

// A small visual effect the stage shows at a pet.
enum class StageEffect { hearts, heart, dust, sparkle, confetti, zzz, exclaim, steam, sneak, boo, tear, medal };

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::StageEffect> {
    static constexpr std::array<std::string_view, 12> ids{"hearts", "heart", "dust",  "sparkle", "confetti", "zzz",
                                                          "exclaim", "steam", "sneak", "boo",     "tear",     "medal"};
};
