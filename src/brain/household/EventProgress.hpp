#pragma once

#include "core/Record.hpp"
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

    static constexpr auto fields() {
        return core::fields(core::field("eventID", &EventProgress::eventID),
                            core::field("startDay", &EventProgress::startDay),
                            core::field("finalePick", &EventProgress::finalePick),
                            core::field("finalists", &EventProgress::finalists),
                            core::field("remindShowNight", &EventProgress::remindShowNight));
    }
};

} // namespace kobble::brain
