#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::brain {

// How the comfort pet talks; derived from its traits whenever needed, never stored on the pet.
enum class ComfortStyle { warm, easygoing, playful, deadpan };

// The first trait list that shares a trait with `traits` decides; warm when none does.
ComfortStyle comfortStyleOf(const std::vector<std::string>& traits);

// The style's name, in the application's language.
std::string label(ComfortStyle style);

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::ComfortStyle> {
    static constexpr std::array<std::string_view, 4> ids{"warm", "easygoing", "playful", "deadpan"};
};
