#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string>
#include <string_view>

namespace kobble::stage {

// The mark data of a pet from another household: a friend's pet on a visit, or a stray.
struct VisitorInfo {
    enum class Role { guest, stray };

    Role role = Role::guest;
    std::string initial;  // the letter on the mark
    std::string colorHex; // "#RRGGBB"
    std::string inkHex;   // the letter's colour, "#RRGGBB"

    bool operator==(const VisitorInfo&) const = default;
};

} // namespace kobble::stage

template <>
struct kobble::core::EnumIds<kobble::stage::VisitorInfo::Role> {
    static constexpr std::array<std::string_view, 2> ids{"guest", "stray"};
};
