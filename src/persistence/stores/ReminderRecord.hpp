#pragma once

#include "core/codec/Codec.hpp"
#include "core/time/Date.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::persistence {

// A quick reminder the user set through the pets.
struct ReminderRecord {
    core::Uuid id;
    std::string text;
    core::Date dueAt;
    core::Date createdAt; // kept from the first save
    bool done = false;
    // "daily", "weekdays" or "weekly"; none for a reminder that runs once.
    std::optional<std::string> repeats;

    // The repeat rules a stored reminder may carry.
    static constexpr std::array<std::string_view, 3> repeatRules{"daily", "weekdays", "weekly"};
    static bool isRepeatRule(std::string_view text);

    bool operator==(const ReminderRecord&) const = default;

    template <class Self = ReminderRecord>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("text", &Self::text),
                            core::field("dueAt", &Self::dueAt), core::field("createdAt", &Self::createdAt),
                            core::field("done", &Self::done), core::field("repeats", &Self::repeats));
    }
};

} // namespace kobble::persistence

KOBBLE_CODEC(kobble::persistence::ReminderRecord);
