#pragma once

#include "core/Uuid.hpp"
#include "episodes/engine/EngineFwd.hpp"

namespace kobble::app {

class AppModel;

// Brings `bringBack` home from vacation and sends `sendAway` on vacation in its place. Checked on
// the brain thread: refused, changing nothing, when either pet is missing or when the swap would
// count more pets than the household holds (a pet sent away that was away already, say).
void swapVacation(AppModel& model, const core::Uuid& bringBack, const core::Uuid& sendAway);
// The swap itself, on the engine: the two pets' changed status, or no event when it was refused.
episodes::EngineEvents swappedVacation(episodes::HouseholdEngine& engine, const core::Uuid& bringBack,
                                       const core::Uuid& sendAway);

} // namespace kobble::app
