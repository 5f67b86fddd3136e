#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kobble::brain {

// One calendar event's progress in this household.
struct EventProgress {
    std::string eventID;
    int startDay = 0;
    // The finalist the user picked as the winner.
    std::optional<core::Uuid> finalePick;
    // The pets in the finale, in order; empty until the finale is prepared.
    std::vector<core::Uuid> finalists;
    bool remindShowNight = false;

    bool operator==(const EventProgress&) const = default;

    // The progress of an event just begun: no finalists, no pick, no reminder.
    static EventProgress make(std::string eventID, int startDay) {
        return EventProgress{std::move(eventID), startDay, std::nullopt, {}, false};
    }

    template <class Self = EventProgress>
    static constexpr auto fields() {
        return core::fields(core::field("eventID", &Self::eventID),
                            core::field("startDay", &Self::startDay),
                            core::field("finalePick", &Self::finalePick),
                            core::field("finalists", &Self::finalists),
                            core::field("remindShowNight", &Self::remindShowNight));
    }
};

} // namespace kobble::brain

KOBBLE_CODEC(kobble::brain::EventProgress);
