/*
 * Turns a pet's simmer into movement: a slower walk, a list of the pets it is at odds with, and a
 * retreat that ends in a sulk. Retreating picks a crowding pet from that list, sends the actor to
 * a wander target and leaves a callback that starts the sulk. The actors belong to the controller,
 * and the pointers handed out here are only borrowed.
 */
#include "stage/extras/SimmerSteering.hpp"

#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageHeldItems.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/world/StageWorld.hpp"
#include "stage/world/WorldRandom.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {

double SimmerSteering::calmSpeed(const PetActor& actor) const {
    double simmerFactor = 1;
    if (const auto& simmer = actor.pet.simmer) {
        const double span = simmer->until.since(simmer->since);
        // Slowest when fresh: the factor climbs from 0.7 at `since` through 0.85 halfway to 1 at
        // `until`. An empty span would divide by zero, so it leaves the speed alone.
        if (span > 0)
            simmerFactor = 1 - 0.3 * std::clamp(simmer->until.since(parts_.clock.now()) / span, 0.0, 1.0);
    }
    const auto weight = parts_.hooks.heldItems().heldWeight(actor.pet.id);
    return actor.pet.walkSpeed * simmerFactor * (weight ? walkFactor(*weight) : 1.0);
}

// Symmetric: one pet's grudge is enough to part both, and a pet that is apart keeps away from
// everybody.
bool SimmerSteering::keepsAway(const PetActor& a, const PetActor& b, core::Date at) {
    const auto& sa = a.pet.simmer;
    const auto& sb = b.pet.simmer;
    return (sa && sa->keepsAway(b.pet.id, at)) || (sb && sb->keepsAway(a.pet.id, at)) ||
           (sa && sa->isApart(at)) || (sb && sb->isApart(at));
}

std::vector<PetActor*> SimmerSteering::rivals(const PetActor& actor) const {
    const auto& actors = parts_.controller.actors();
    // Without a simmer on the stage nobody is at odds: no pairing at all.
    if (!actor.pet.simmer &&
        std::ranges::none_of(actors, [](const auto& e) { return e.second->pet.simmer.has_value(); }))
        return {};
    const core::Date now = parts_.clock.now();
    std::vector<PetActor*> found;
    for (const auto& [id, other] : actors) {
        if (other.get() == &actor || other->hidden || other->display != actor.display) continue;
        if (keepsAway(actor, *other, now)) found.push_back(other.get());
    }
    return found;
}

bool SimmerSteering::retreatIfCrowded(PetActor& actor) {
    const core::Date now = parts_.clock.now();
    if (!(actor.heat(now) > retreatsAbove) || !actor.isAvailableForBehavior(now)) return false;
    const double p = parts_.controller.pointSize();
    const auto all = rivals(actor);
    const auto crowding = std::ranges::find_if(all, [&](const PetActor* rival) {
        const QPointF d = rival->position - actor.position;
        return std::abs(d.x()) < crowdWidth * p && std::abs(d.y()) < crowdHeight * p;
    });
    if (crowding == all.end()) return false;
    // Nothing on the actor has changed yet, so without a target it returns false and the caller
    // can still choose another behaviour.
    const auto target = parts_.world.wanderTarget(actor);
    if (!target) return false;
    actor.nextBehavior = now.adding(parts_.random.uniform(4, 8));
    const core::Uuid from = (*crowding)->pet.id;
    // The rival is remembered by id and looked up again when the callback runs, as its pointer may
    // no longer hold by then. If the lookup finds nobody, the sulk turns from the first current
    // rival instead.
    parts_.world.go(actor, target->surface, target->x, std::nullopt,
                    parts_.world.withPet(actor.pet.id, [this, from](PetActor& pet) {
                        sulk(pet, parts_.controller.actor(from));
                    }));
    return true;
}

void SimmerSteering::sulk(PetActor& actor, const PetActor* awayFrom) {
    const core::Date now = parts_.clock.now();
    if (!awayFrom) {
        const auto all = rivals(actor);
        if (!all.empty()) awayFrom = all.front();
    }
    if (awayFrom) {
        // A rival to the right, or at the same x, turns the pet left. With no rival at all it
        // keeps the way it faces.
        const bool left = awayFrom->position.x() >= actor.position.x();
        if (actor.facingLeft != left) {
            actor.facingLeft = left;
            actor.sprite->setFacingLeft(left);
        }
    }
    actor.mode = mode::Sitting{now.adding(parts_.random.uniform(7, 14))};
    actor.setPose(core::Pose::sit, now);
    // The random draw comes last, so it is spent only when heat, style and motion settings already
    // allow steam; then about one sulk in three gives it off.
    const auto& simmer = actor.pet.simmer;
    if (actor.heat(now) > steamsAbove && simmer && simmer->style != brain::Simmer::Style::apart &&
        !parts_.controller.reduceMotion && parts_.random.unit() < 0.35)
        parts_.hooks.bubbles().effect(actor.pet.id, brain::StageEffect::steam);
}

} // namespace kobble::stage
