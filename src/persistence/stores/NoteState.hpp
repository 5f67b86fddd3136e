#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <string_view>

namespace kobble::persistence {

// Where a note to or from a friend stands. Arriving notes are `received`; the others describe
// the user's own.
enum class NoteState { sent, notSent, unsure, received };

} // namespace kobble::persistence

template <>
struct kobble::core::EnumIds<kobble::persistence::NoteState> {
    static constexpr std::array<std::string_view, 4> ids{"sent", "notSent", "unsure", "received"};
};
