#include "app/glue/moments/StageMomentSurroundings.hpp"

#include "app/glue/studio/Studio.hpp"
#include "app/model/AppModel.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/controller/StageController.hpp"

namespace kobble::app {

bool StageMomentSurroundings::offerMoments() const { return model_.settings().offerMoments; }

bool StageMomentSurroundings::mayShowToast() const {
    return !model_.blocked(hub_->snapshot()) && !stage_.isHidden() && !studio_.studioOn();
}

void StageMomentSurroundings::showMoment(const SavedMoment& kept) {
    windows_->open(windows::KeptMoment{kept.moment, kept.reel});
}

} // namespace kobble::app
