// The matchday scenes still to come: bookings and the opposing keeper. Not on the
// stage yet: none plays, and each moment plays its own way without them.
#include "stage/scenes/SportsStage.hpp"

namespace kobble::stage {

bool SportsStage::booking(const SportsMoment&, const std::vector<PetActor*>&, const Surface&, SportsScene&) {
    return false;
}
bool SportsStage::oppKeeperGoal(const SportsMoment&, const std::vector<PetActor*>&, const Surface&, SportsScene&) {
    return false;
}

} // namespace kobble::stage
