#include "stage/moments/LiveMoments.hpp"

#include "stage/actors/PetActor.hpp"
#include "stage/hooks/ShowEngine.hpp"
#include "stage/hooks/StageAlertReactions.hpp"
#include "stage/hooks/StageCases.hpp"
#include "stage/hooks/StageChases.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/hooks/StageOpps.hpp"
#include "stage/hooks/StageScenes.hpp"
#include "stage/hooks/StageSurprises.hpp"
#include "stage/hooks/StageTrouble.hpp"

#include <algorithm>
#include <string>

namespace kobble::stage {

void LiveMoments::makeRoomForLiveEvent() {
    if (stage_.isHidden()) return;
    hooks_.alertReactions().skipDelivery();
    if (hooks_.surprises().surpriseRunning()) hooks_.surprises().finishSurprise();
    hooks_.cases().clearCrews();
    hooks_.cases().clearCourt();
    hooks_.shows().cutShowShort();
    if (hooks_.opps().oppRunning()) hooks_.opps().endVisit();
    if (hooks_.chases().laserRunning()) hooks_.chases().stopLaser();
    hooks_.chases().endChasesForLiveEvent();
    endStrayChases(clock_.now());
    if (hooks_.trouble().troubleRunning()) hooks_.trouble().endTrouble();
    hooks_.moments().letGoOfNotch();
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
    hooks_.motion().scheduleWorld(true);
}

void LiveMoments::drainLiveMoments(core::Date now) {
    if (queued_.empty()) return;
    std::erase_if(queued_, [now](const Queued& entry) { return entry.until < now; });
    if (queued_.empty()) return;
    if (stage_.isHidden() || stage_.reduceMotion || hooks_.scenes().sportsSceneRunning() ||
        hooks_.extras().studioRunning())
        return;
    makeRoomForLiveEvent();
    if (hooks_.scenes().startSportsMoment(queued_.front().moment)) queued_.pop_front();
}

} // namespace kobble::stage
