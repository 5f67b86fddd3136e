/*
 * Passes both finale steps to a fresh `EventFinale`, so whatever must last between them lives in
 * the brain and the calendar.
 */
#include "episodes/calendar/EventFinale.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

namespace kobble::episodes {

EngineEvents HouseholdEngine::prepareFinale() {
    return EventFinale{}.prepare(brain, events_);
}

EngineEvents HouseholdEngine::pickFinaleWinner(const core::Uuid& pet) {
    return EventFinale{}.pick(brain, events_, pet);
}

} // namespace kobble::episodes
