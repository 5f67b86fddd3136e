#pragma once

#include "core/time/Date.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::brain {

enum class ChatNoteKind { wrongChat, leftOnRead, formed, joined, left, phoneHome, phoneAway };

// One remembered chat or call event on the pets' phones.
struct ChatNote {
    core::Uuid id;
    ChatNoteKind kind = ChatNoteKind::wrongChat;
    int day = 0;
    core::Date at;
    // The pet who acted; for `leftOnRead` the pet left on read.
    core::Uuid pet;
    std::optional<core::Uuid> other;
    // The pet a wrongly sent message was about.
    std::optional<core::Uuid> subject;
    // The crew's name for group-chat events.
    std::optional<std::string> crew;
    // Where a call was made from.
    std::optional<std::string> place;

    bool operator==(const ChatNote&) const = default;
    template <class Self = ChatNote>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("kind", &Self::kind),
                            core::field("day", &Self::day), core::field("at", &Self::at),
                            core::field("pet", &Self::pet), core::field("other", &Self::other),
                            core::field("subject", &Self::subject), core::field("crew", &Self::crew),
                            core::field("place", &Self::place));
    }
};

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::ChatNoteKind> {
    static constexpr std::array<std::string_view, 7> ids{"wrongChat", "leftOnRead", "formed",   "joined",
                                                         "left",      "phoneHome",  "phoneAway"};
};

KOBBLE_CODEC(kobble::brain::ChatNote);
