// The matchday scene still to come: a goal past the opposing keeper. Not on the stage yet: it
// never plays, and the goal is re-enacted without it.
#include "stage/scenes/SportsStage.hpp"

namespace kobble::stage {

bool SportsStage::oppKeeperGoal(const SportsMoment&, const std::vector<PetActor*>&, const Surface&, SportsScene&) {
    return false;
}

} // namespace kobble::stage
