#include "stage/moments/LiveMoments.hpp"

#include <algorithm>
#include <string>

namespace kobble::stage {

void LiveMoments::makeRoomForLiveEvent() {
    if (stage_.isHidden()) return;
    hooks_.skipDelivery();
    if (hooks_.surpriseRunning()) hooks_.finishSurprise();
    hooks_.clearCrews();
    hooks_.clearCourt();
    hooks_.cutShowShort();
    if (hooks_.oppRunning()) hooks_.endVisit();
    if (hooks_.laserRunning()) hooks_.stopLaser();
    hooks_.endChasesForLiveEvent();
    endStrayChases(clock_.now());
    if (hooks_.troubleRunning()) hooks_.endTrouble();
    hooks_.letGoOfNotch();
}

// Pets still marked as chasing once the chases are gone sit down where they are.
void LiveMoments::endStrayChases(core::Date now) {
    for (const auto& [id, actor] : stage_.actors()) {
        if (!actor->chaseToken || actor->hidden) continue;
        actor->chaseToken.reset();
        actor->chaseEnd = nullptr;
        actor->pursuit.reset();
        actor->escaping = false;
        actor->mode = mode::Sitting{now.adding(sitAfterChase)};
        actor->setPose(core::Pose::sit, now);
    }
}

void LiveMoments::queueLiveMoment(const SportsMoment& moment) {
    queued_.push_back({moment, clock_.now().adding(staleAfter)});
    if (stage_.onEvent) stage_.onEvent("live moment queued: " + std::to_string(queued_.size()) + " waiting");
    hooks_.scheduleWorld(true);
}

void LiveMoments::drainLiveMoments(core::Date now) {
    std::erase_if(queued_, [now](const Queued& entry) { return entry.until < now; });
    if (queued_.empty()) return;
    if (stage_.isHidden() || stage_.reduceMotion || hooks_.sportsSceneRunning() || hooks_.studioRunning()) return;
    makeRoomForLiveEvent();
    if (hooks_.startSportsMoment(queued_.front().moment)) queued_.pop_front();
}

} // namespace kobble::stage
