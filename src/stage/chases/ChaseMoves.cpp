/*
 * Turns a drawn move into the call that plays it for the leg at hand. Moves that need a place,
 * plan or partner first check their entry in the options; if it is empty, the switch is left with
 * break and the leg becomes a sprint. A move that does start returns straight away, so one leg
 * never starts two.
 */
#include "stage/actors/PetActor.hpp"
#include "stage/chases/StageChasesLive.hpp"
#include "stage/controller/StageController.hpp"

namespace kobble::stage {

void StageChasesLive::startMove(Leg leg, ChaseMove move, const ChaseOptions& options) {
    const Ids ids = idsOf(leg);
    // Holds ids and not the leg, so the callback keeps no reference into this call's arguments
    // when it runs after the climb or leap.
    const auto followed = [this, ids](PetActor* chaser) { afterClimbOrLeap(ids, chaser); };
    switch (move) {
    case ChaseMove::sprint: return sprintLeg(leg);
    case ChaseMove::juke: return juke(leg);
    case ChaseMove::leapUp:
        if (!options.leap) break;
        return leap(leg.runner, *options.leap, {leg.chaser.pet.id}, leg.run.determined, followed);
    case ChaseMove::climbUp:
        if (!options.climb) break;
        return climbAway(leg.runner, *options.climb, {leg.chaser.pet.id}, runnerPace(leg), leg.run.determined,
                         followed);
    case ChaseMove::gapJump:
        if (!options.gap) break;
        return hopAcross(leg, *options.gap, false);
    case ChaseMove::dropDown:
        if (!options.drop) break;
        return hopAcross(leg, *options.drop, true);
    case ChaseMove::slideDown:
        if (!options.slide) break;
        return slideDown(leg, *options.slide);
    case ChaseMove::offScreen:
        if (!options.offScreen) break;
        return offScreen(leg, *options.offScreen);
    case ChaseMove::decoy: return decoy(leg);
    case ChaseMove::fakeNap: return fakeNap(leg);
    case ChaseMove::peel: return peel(leg);
    case ChaseMove::balloons:
        if (!options.balloons) break;
        return balloons(leg, *options.balloons);
    case ChaseMove::rescue: {
        // The options name the hero by id alone, so the actor is looked up here and a failed
        // lookup falls back to the sprint.
        PetActor* hero = options.hero ? parts_.controller.actor(*options.hero) : nullptr;
        if (!hero) break;
        std::vector<core::Uuid> chasers{leg.chaser.pet.id};
        chasers.insert(chasers.end(), leg.run.followers.begin(), leg.run.followers.end());
        // Captures nothing and works on the leg passed in, not the one this call began with.
        return rescue(leg.runner, *hero, chasers, then(ids, [](StageChasesLive& self, Leg leg) {
                          self.finishChase(leg.chaser, leg.runner, false, leg.run.token, true);
                      }));
    }
    }
    sprintLeg(leg); // a move whose target is missing runs instead
}

} // namespace kobble::stage
