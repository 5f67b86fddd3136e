#include "app/vacations/VacationSwap.hpp"

#include "app/model/AppModel.hpp"
#include "brain/mind/Brain.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

namespace kobble::app {

episodes::EngineEvents swappedVacation(episodes::HouseholdEngine& engine, const core::Uuid& bringBack,
                                       const core::Uuid& sendAway) {
    brain::Household& household = engine.brain.household;
    const auto back = household.index(bringBack);
    const auto away = household.index(sendAway);
    if (!back || !away) return {};
    const brain::PetStatus wasBack = household.zida[*back].status;
    const brain::PetStatus wasAway = household.zida[*away].status;
    // Home, not out: the pet goes out on the desktop only by the usual ways.
    household.zida[*back].status = brain::PetStatus{brain::PetStatus::Home{}};
    household.zida[*away].status = brain::PetStatus{brain::PetStatus::Vacation{}};
    if (household.countedZida().size() > static_cast<std::size_t>(brain::Household::petLimit)) {
        household.zida[*back].status = wasBack;
        household.zida[*away].status = wasAway;
        return {};
    }
    episodes::EngineEvents events;
    episodes::appendBrainEvents(
        events, {brain::event::PetStatusChanged{bringBack}, brain::event::PetStatusChanged{sendAway}});
    return events;
}

void swapVacation(AppModel& model, const core::Uuid& bringBack, const core::Uuid& sendAway) {
    model.perform([bringBack, sendAway](episodes::HouseholdEngine& engine) {
        return swappedVacation(engine, bringBack, sendAway);
    });
}

} // namespace kobble::app
