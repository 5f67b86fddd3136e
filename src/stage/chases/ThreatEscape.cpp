// A pet's chance to get out of reach of something rushing at it that is not a chase: a rescue,
// a climb or a leap, each drawn on its own; the first that comes up and can be made decides.
#include "stage/chases/StageChasesLive.hpp"

#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/world/WorldRandom.hpp"

namespace kobble::stage {
namespace {

constexpr double rescueChance = 0.35;
constexpr double climbChance = 0.3;
constexpr double leapChance = 0.35;

} // namespace

void StageChasesLive::escapeFrom(PetActor& runner, double fromX) {
    if (parts_.controller.reduceMotion || runner.hidden || runner.escaping || runner.isAirborne()) return;
    if (parts_.random.unit() < rescueChance) {
        if (const auto hero = surfaces_.rescuer(runner, {}); hero && parts_.controller.actor(*hero))
            return rescue(runner, *parts_.controller.actor(*hero), {}, [] {});
    }
    if (parts_.random.unit() < climbChance) {
        const double away = runner.position.x() >= fromX ? 1 : -1;
        if (const auto plan = surfaces_.climbAwayPlan(runner, away, {}))
            return climbAway(runner, *plan, {}, runner.pet.walkSpeed * 2.4 + 60, false, [](PetActor*) {});
    }
    if (parts_.random.unit() < leapChance) {
        if (const auto spot = surfaces_.leapTarget(runner, fromX, {})) leap(runner, *spot, {}, false, [](PetActor*) {});
    }
}

} // namespace kobble::stage
