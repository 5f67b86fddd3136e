#include "app/glue/moments/StageMomentSurroundings.hpp"

#include "app/glue/studio/Studio.hpp"
#include "app/model/AppModel.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/controller/StageController.hpp"

namespace kobble::app {

bool StageMomentSurroundings::mayShowToast() const {
    return !model_.blocked(hub_->snapshot()) && !stage_.isHidden() && !studio_.studioOn();
}

} // namespace kobble::app
