#pragma once

#include "core/codec/DecodeError.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <cstdint>
#include <expected>
#include <optional>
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

    template <class Self = FinaleDefinition>
    static constexpr auto fields() {
        return core::fields(core::field("day", &Self::day), core::field("name", &Self::name),
                            core::field("choice", &Self::choice));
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
    // The name inside a sentence ("Cook-off"); without one, the name less its " Week".
    std::optional<std::string> shortName{};

    bool operator==(const EventDefinition&) const = default;

    template <class Self = EventDefinition>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("name", &Self::name),
                            core::field("finale", &Self::finale), core::field("calendar", &Self::calendar),
                            core::field("rehearsals", &Self::rehearsals),
                            core::field("short", &Self::shortName));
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

    template <class Self = EventCatalog>
    static constexpr auto fields() {
        return core::fields(core::field("version", &Self::version), core::field("events", &Self::events),
                            core::field("everyday", &Self::everyday, &Self::defaultEveryday));
    }

    // Reads the whole file strictly: a missing, null or mistyped required key fails it all.
    [[nodiscard]] static std::expected<EventCatalog, core::DecodeError> decode(std::string_view json);
};

} // namespace kobble::content

KOBBLE_CODEC(kobble::content::FinaleDefinition);
KOBBLE_CODEC(kobble::content::EventDefinition);
KOBBLE_CODEC(kobble::content::EventCatalog);
KOBBLE_CODEC_ORDERED(kobble::content::EventCatalog);
