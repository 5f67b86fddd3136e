#include "app/glue/studio/StudioSurroundings.hpp"

#include "app/glue/chases/PetChases.hpp"
#include "app/model/AppModel.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageMoments.hpp"

#include <utility>

namespace kobble::app {

StudioSurroundings::~StudioSurroundings() = default;

void StageStudioSurroundings::clearDesktop() {
    hooks_.moments().dismissMomentToast();
    if (model_.services().lanMode->nearbyCourier()) model_.services().lanMode->dismissCourier();
    model_.services().shell->closePanel();
}

void StageStudioSurroundings::stirThingsUp() { chases_.stirThingsUp(); }

void StageStudioSurroundings::evaluateHelpers() { model_.services().helpers->evaluate(); }

void StageStudioSurroundings::later(double seconds, std::function<void()> job) {
    later_.after(seconds, std::move(job));
}

} // namespace kobble::app
