/*
 * Answers two yes-or-no questions about a pet and a window project, and changes neither of them.
 */
#include "stage/projects/ProjectRules.hpp"

#include "stage/actors/PetActor.hpp"
#include "stage/projects/ProjectRun.hpp"

#include <cmath>

namespace kobble::stage {

bool canJoinProject(const PetActor& actor, core::Date now) {
    if (actor.hidden || !actor.surfaceID || actor.isHolding || actor.isStationed) return false;
    if (actor.pet.simmer && actor.pet.simmer->isApart(now)) return false;
    return isSettled(actor.mode);
}

bool isAtProject(const PetActor& actor, const ProjectRun& run, double reach, double petSize) {
    // With reach 1 and a pet of 100 points, up to 160 points sideways counts, the edge included.
    return actor.surfaceID && *actor.surfaceID == run.surfaceID && actor.display == run.display &&
           std::abs(actor.position.x() - run.x) <= (reach + 0.6) * petSize;
}

} // namespace kobble::stage
