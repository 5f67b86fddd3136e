#pragma once

#include "core/time/Date.hpp"
#include "core/Uuid.hpp"
#include "persistence/stores/NoteState.hpp"

#include <optional>
#include <string>

namespace kobble::persistence {

// A short note exchanged with a friend.
struct NoteRecord {
    core::Uuid id;
    std::string friendID;
    bool mine = false;
    std::string text;
    core::Date at;
    NoteState state = NoteState::sent;
    bool read = false;

    static constexpr int keepPerFriend = 30;
    static constexpr int keepDays = 30;

    // Without `read`, the user's own notes start read and arriving ones unread.
    static NoteRecord make(core::Uuid id, std::string friendID, bool mine, std::string text, core::Date at,
                           NoteState state, std::optional<bool> read = std::nullopt) {
        return NoteRecord{id, std::move(friendID), mine, std::move(text), at, state, read.value_or(mine)};
    }

    bool operator==(const NoteRecord&) const = default;
};

} // namespace kobble::persistence
