#include "stage/world/StageWorld.hpp"

#include "scene/effects/Effects.hpp"
#include "stage/hooks/StageExtras.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {

StageWorld::StageWorld(StageController& stage, StageHooks& hooks, StageClock& clock, WorldRandom& random,
                       core::Calendar calendar)
    : stage_(stage), hooks_(hooks), clock_(clock), random_(random), calendar_(std::move(calendar)),
      lastTick_(clock.now()), climbing_(stage, *this, hooks, clock, random) {}

double StageWorld::activityFactor() const {
    switch (stage_.settings().activity) {
    case brain::ActivityLevel::calm:
        return 2.0;
    case brain::ActivityLevel::normal:
        return 1.0;
    case brain::ActivityLevel::lively:
        return 0.6;
    }
    return 1.0;
}

double StageWorld::calmSpeed(const PetActor& actor) const {
    return hooks_.extras().calmSpeed(actor).value_or(actor.pet.walkSpeed);
}

void StageWorld::later(double seconds, const PetID& pet, std::function<void(PetActor&)> body) {
    clock_.after(seconds, withPet(pet, std::move(body)));
}

std::function<void()> StageWorld::withPet(const PetID& pet, std::function<void(PetActor&)> body) {
    return later_.guarded([this, pet, body = std::move(body)] {
        if (PetActor* actor = stage_.actor(pet)) body(*actor);
    });
}

void StageWorld::settle(PetActor& actor, const std::string& surfaceID) {
    if (const Surface* s = stage_.surfaceByID(surfaceID)) {
        settle(actor, *s);
        return;
    }
    actor.surfaceID = surfaceID;
    actor.windowOffset.reset();
}

void StageWorld::settle(PetActor& actor, const Surface& surface) {
    // A walker settles on its surface each step: the id is written only when it changes.
    if (actor.surfaceID != surface.id) actor.surfaceID = surface.id;
    if (surface.windowMinX)
        actor.windowOffset = actor.position.x() - *surface.windowMinX;
    else
        actor.windowOffset.reset();
}

void StageWorld::puff(const PetActor& actor, QPointF at, double size, std::string_view colour) {
    const auto scene = stage_.scene(actor.display);
    if (!scene) return;
    scene::Effects::puff(stage_.localPoint(at, actor.display), scene->effects(), size, colour);
}

} // namespace kobble::stage
