/*
 * Builds the stage's extras from one shared set of parts and passes each call on to the member
 * that does the work. Teetering, letting go, rescue and landing all go to the same tumbles object,
 * while the studio gets its start request with the `then` callback moved along.
 */
#include "stage/extras/StageExtrasLive.hpp"

namespace kobble::stage {

// The dark mode callback holds its own copy of `parts`, so it can outlive the constructor's
// argument and asks afresh at each call.
StageExtrasLive::StageExtrasLive(const StageParts& parts, StageBelongings& belongings, OverlayViews& views)
    : tumbles_(parts), simmer_(parts),
      studio_(parts.controller, parts.hooks, parts.clock, views, parts.view, parts.screenReader),
      hover_(parts.controller, parts.hooks, parts.clock, parts.view),
      marks_(parts.controller, parts.hooks, parts.clock, [parts] { return parts.darkMode(); }),
      riding_(parts.controller, parts.world, parts.hooks, parts.clock, parts.random, belongings) {}

StageExtrasLive::~StageExtrasLive() = default;

// Answers true in every case.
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
