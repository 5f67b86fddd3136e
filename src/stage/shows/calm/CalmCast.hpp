#pragma once

#include "core/Uuid.hpp"

#include <vector>

namespace kobble::stage {
class PetActor;
class ShowDirector;
}

namespace kobble::stage::calm {

// Everyone who takes part in a calm show: the leader, then the contestants, then the audience,
// as they stand when the piece is laid out. Held as pets, found on the stage at each step: a pet
// that left meanwhile is skipped.
using CalmCast = std::vector<core::Uuid>;
CalmCast everyoneCalm(const ShowDirector& director);
std::vector<PetActor*> onStage(ShowDirector& director, const CalmCast& cast);

// Brings the pets onto the strip evenly from `from` to `to`, each facing the middle; a single
// pet stands in the middle.
void gather(ShowDirector& director, const CalmCast& cast, double from, double to);
void sitAll(ShowDirector& director, const CalmCast& cast);
// Every pet still on the stage beams for three seconds of real time.
void happyFinish(ShowDirector& director, const CalmCast& cast);

} // namespace kobble::stage::calm
