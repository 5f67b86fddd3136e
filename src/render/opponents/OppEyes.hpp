#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string_view>

namespace kobble::render {

// How a wild visitor's eye looks. Ids are the case names, used in texture keys.
enum class OppEyes { angry, focused, wild, startled, smug, defeated };

} // namespace kobble::render

template <>
struct kobble::core::EnumIds<kobble::render::OppEyes> {
    static constexpr std::array<std::string_view, 6> ids{"angry",    "focused", "wild",
                                                         "startled", "smug",    "defeated"};
};
