#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string>
#include <string_view>

namespace kobble::brain {

// How much of the household's drama the comfort pet joins; the user's setting.
enum class ComfortDrama { out, light, heavy };

// The setting's name and what it means, in the application's language.
std::string label(ComfortDrama drama);
std::string detail(ComfortDrama drama);

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::ComfortDrama> {
    static constexpr std::array<std::string_view, 3> ids{"out", "light", "heavy"};
};
