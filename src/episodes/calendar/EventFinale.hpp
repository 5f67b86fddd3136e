#pragma once

#include "brain/mind/Brain.hpp"
#include "core/Uuid.hpp"
#include "episodes/calendar/EventCalendar.hpp"
#include "episodes/engine/EngineEvent.hpp"

#include <string_view>

namespace kobble::episodes {

// The finale on an event's day index 5: up to three finalists drawn from the present pets, and
// the user's one pick among them. Keeps no state of its own: the progress lives in the
// household's record of the event.
class EventFinale {
public:
    static constexpr std::size_t maxFinalists = 3;
    static constexpr std::string_view stream = "event";
    static constexpr double loserTrust = -0.2;
    static constexpr double finalistSalience = 0.7;
    static constexpr double onlookerSalience = 0.4;

    // Draws the finalists once per event, on its finale day: none or one `finaleReady`.
    EngineEvents prepare(brain::Brain& brain, const EventCalendar& calendar) const;
    // Records the pick while the event runs; no events when it does not fit (no finalists, not a
    // finalist, picked already).
    EngineEvents pick(brain::Brain& brain, const EventCalendar& calendar, const core::Uuid& winner) const;
};

} // namespace kobble::episodes
