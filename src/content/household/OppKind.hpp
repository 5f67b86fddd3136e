#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <cstddef>
#include <string_view>

namespace kobble::content {

// The opportunist visitors.
enum class OppKind { lion, tiger, trex, fox, croc, bull };

// Memories keep this English name untranslated.
constexpr std::string_view englishName(OppKind opp) {
    constexpr std::array<std::string_view, 6> names{"the lion", "the tiger",     "the T. rex",
                                                    "the fox",  "the crocodile", "the bull"};
    return names[static_cast<std::size_t>(opp)];
}

constexpr std::string_view englishShort(OppKind opp) {
    constexpr std::array<std::string_view, 6> names{"Lion", "Tiger", "T. rex", "Fox", "Crocodile", "Bull"};
    return names[static_cast<std::size_t>(opp)];
}

} // namespace kobble::content

template <>
struct kobble::core::EnumIds<kobble::content::OppKind> {
    static constexpr std::array<std::string_view, 6> ids{"lion", "tiger", "trex", "fox", "croc", "bull"};
};
