#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string_view>

namespace kobble::brain {

// How a guest leaves the household at the end of its stay.
enum class Farewell { warm, plain, curt, quiet, stormedOff };

// The key of the goodbye line the guest says as it leaves.
constexpr std::string_view lineKey(Farewell farewell) {
    switch (farewell) {
    case Farewell::warm: return "guest.bye.warm";
    case Farewell::plain: return "visitor.bye";
    case Farewell::curt: return "guest.bye.curt";
    case Farewell::quiet: return "guest.bye.quiet";
    case Farewell::stormedOff: return "guest.bye.early";
    }
    return "visitor.bye";
}

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::Farewell> {
    static constexpr std::array<std::string_view, 5> ids{"warm", "plain", "curt", "quiet", "stormedOff"};
};
