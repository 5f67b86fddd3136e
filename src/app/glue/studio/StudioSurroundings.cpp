/*
 * Carries out studio mode's requests by handing them to the stage's hooks, the service slots, the
 * pets' chases and the stage's timer.
 */
#include "app/glue/studio/StudioSurroundings.hpp"

#include "app/glue/chases/PetChases.hpp"
#include "app/helpers/Helpers.hpp"
#include "app/services/household/LanMode.hpp"
#include "app/services/shell/AppShell.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageMoments.hpp"

#include <utility>

namespace kobble::app {

StudioSurroundings::~StudioSurroundings() = default;

void StageStudioSurroundings::clearDesktop() {
    hooks_.moments().dismissMomentToast();
    // The courier is dismissed only when one is nearby, while the toast and the panel are told to
    // go without asking whether they are up.
    if (slots_.lanMode->nearbyCourier()) slots_.lanMode->dismissCourier();
    slots_.shell->closePanel();
}

void StageStudioSurroundings::stirThingsUp() { chases_.stirThingsUp(); }

void StageStudioSurroundings::evaluateHelpers() { slots_.helpers->evaluate(); }

void StageStudioSurroundings::later(double seconds, std::function<void()> job) {
    later_.after(seconds, std::move(job));
}

} // namespace kobble::app
