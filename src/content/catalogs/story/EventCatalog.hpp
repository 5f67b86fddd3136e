#pragma once

#include "core/DecodeError.hpp"
#include "core/Record.hpp"

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {

// The last day of a household event, when the user picks a pet.
struct FinaleDefinition {
    std::string day;
    std::string name; // the calendar item equal to it starts the finale
    std::string choice;

    bool operator==(const FinaleDefinition&) const = default;

    static constexpr auto fields() {
        using T = FinaleDefinition;
        return core::fields(core::field("day", &T::day), core::field("name", &T::name),
                            core::field("choice", &T::choice));
    }
};

// An eight-day household event with a check-in item per day and acts to rehearse.
struct EventDefinition {
    std::string id;
    std::string name;
    FinaleDefinition finale;
    // Check-in items by day index: "rare:" and a coat id, "Mystery guest", or a cosmetic's name.
    std::vector<std::string> calendar;
    std::vector<std::string> rehearsals;

    bool operator==(const EventDefinition&) const = default;

    static constexpr auto fields() {
        using T = EventDefinition;
        return core::fields(core::field("id", &T::id), core::field("name", &T::name),
                            core::field("finale", &T::finale), core::field("calendar", &T::calendar),
                            core::field("rehearsals", &T::rehearsals));
    }
};

// "events.json": the events in calendar order and the everyday check-in items, Sunday first.
struct EventCatalog {
    std::int64_t version = 0;
    std::vector<EventDefinition> events;
    std::vector<std::string> everyday; // the built-in week when the file gives none

    bool operator==(const EventCatalog&) const = default;

    // The everyday items of a file without its own (an empty list in the file stays empty).
    static std::vector<std::string> defaultEveryday();

    static constexpr auto fields() {
        using T = EventCatalog;
        return core::fields(core::field("version", &T::version), core::field("events", &T::events),
                            core::field("everyday", &T::everyday, &EventCatalog::defaultEveryday));
    }

    // Reads the whole file strictly: a missing, null or mistyped required key fails it all.
    static std::expected<EventCatalog, core::DecodeError> decode(std::string_view json);
};

} // namespace kobble::content
