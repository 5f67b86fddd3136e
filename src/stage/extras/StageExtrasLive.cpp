#include "stage/extras/StageExtrasLive.hpp"

namespace kobble::stage {

StageExtrasLive::StageExtrasLive(StageController& stage, StageWorld& world, StageHooks& hooks,
                                 StageClock& clock, WorldRandom& random, StageBelongings& belongings,
                                 Looks looks)
    : tumbles_(stage, world, hooks, clock, random), simmer_(stage, world, hooks, clock, random),
      studio_(stage, hooks, clock, looks.views, looks.context, std::move(looks.announce)),
      hover_(stage, hooks, clock, looks.context), marks_(stage, hooks, clock, std::move(looks.isDark)),
      riding_(stage, world, hooks, clock, random, belongings) {}

StageExtrasLive::~StageExtrasLive() = default;

bool StageExtrasLive::startTeeter(PetActor& actor, double outward) {
    tumbles_.startTeeter(actor, outward);
    return true;
}

void StageExtrasLive::stepTeeter(PetActor& actor, const mode::Teetering& teeter, core::Date now) {
    tumbles_.stepTeeter(actor, teeter, now);
}

void StageExtrasLive::letGoOfEdge(PetActor& actor, double outward) {
    tumbles_.letGoOfEdge(actor, outward);
}

void StageExtrasLive::rescue(PetActor& actor) {
    tumbles_.rescue(actor);
}

bool StageExtrasLive::landed(PetActor& actor, const Surface& surface, double impact, double rawX,
                             core::Date now) {
    return tumbles_.landed(actor, surface, impact, rawX, now);
}

void StageExtrasLive::startStudio(scene::Backdrop backdrop, const std::string& hint, bool countdown,
                                  std::function<void()> then) {
    studio_.start(backdrop, hint, countdown, std::move(then));
}

} // namespace kobble::stage
