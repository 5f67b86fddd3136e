#include "app/model/AppModel.hpp"

#include "episodes/engine/HouseholdEngine.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/hooks/StageControls.hpp"

namespace kobble::app {

namespace {
constexpr int contextEvery = 5;     // ticks
constexpr int socialEvery = 30;     // available seconds
constexpr int minuteEvery = 60;     // ticks
constexpr int mailboxAt = 30;       // ticks past each minute
constexpr int hourlyEvery = 3600;   // ticks
} // namespace

void AppModel::secondTick() {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    const SignalSnapshot snapshot = services_.hub->snapshot();
    ++tickCount_;

    services_.helpers->focusTick();
    services_.helpers->awakeTick();
    services_.helpers->updateNotchIsland();
    firstRun_.tick();
    applyHiding();
    presence_.updateActivity(snapshot);
    services_.stage->everySecond();
    services_.life->secondTick(tickCount_, snapshot);
    services_.heldItems->bringBackTick(snapshot, now());

    if (tickCount_ % contextEvery == 0) {
        presence_.updateBrainContext(snapshot);
        services_.heldItems->fetchTick(now());
        perform([](episodes::HouseholdEngine& engine) { return engine.tick(); });
        services_.helpers->evaluate();
        permissions_.checkPending();
        services_.friends->liveLinkTick(snapshot);
        services_.friends->visitsTick();
    }

    if (snapshot.idleSeconds < availableBelow && !services_.stageHooks->controls().isHidden() && !presence_.screenLocked() &&
        !blocked(snapshot)) {
        if (++availableSeconds_ % socialEvery == 0) {
            perform([](episodes::HouseholdEngine& engine) { return engine.socialTick(); });
        }
    }

    if (tickCount_ % minuteEvery == 0) {
        usage_.pingTick(false);
        presence_.recordActivity(snapshot);
        verdicts_.checks().checkVersionIfDue(now());
        services_.helpers->helperTipTick();
        saver_.minuteTick();
        const core::Date current = now();
        if (!lastFriendsRefresh_ || current.since(*lastFriendsRefresh_) >= services_.friends->pollInterval()) {
            lastFriendsRefresh_ = current;
            services_.friends->refresh();
        }
        services_.stage->everyMinute();
        services_.planner->minuteTick();
        services_.heldItems->fetchedTick(current);
        services_.heldItems->heldTick(current);
        tellRounds(&ModelRounds::minuteTick);
    }
    if (tickCount_ % minuteEvery == mailboxAt) services_.deliveries->mailboxTick();
    if (tickCount_ % hourlyEvery == 0) tellRounds(&ModelRounds::hourTick);
}

bool AppModel::blocked(const SignalSnapshot& snapshot) const {
    return snapshot.call || snapshot.fullScreen || services_.helpers->focusRunning() ||
           services_.helpers->inQuietHours();
}

} // namespace kobble::app
