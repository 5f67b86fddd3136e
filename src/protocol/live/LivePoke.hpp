#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <set>
#include <string_view>

namespace kobble::protocol {

// What the service pokes a household about on its live link. A poke carries no data: it only
// says that a sync now would find something new.
enum class LivePoke { delivery, visit, friendship };
using LivePokes = std::set<LivePoke>;

} // namespace kobble::protocol

template <>
struct kobble::core::EnumIds<kobble::protocol::LivePoke> {
    static constexpr std::array<std::string_view, 3> ids{"delivery", "visit", "friend"};
};
