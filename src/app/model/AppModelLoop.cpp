/*
 * Drives the app's periodic work from a single tick: some steps run on each call, others when the
 * loop schedule says they are due. One signal snapshot is taken at the start and handed to the
 * steps that need it, so they judge the same moment.
 */
#include "app/model/AppModel.hpp"

#include "episodes/engine/HouseholdEngine.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/hooks/StageControls.hpp"

namespace kobble::app {

void AppModel::secondTick() {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    const SignalSnapshot snapshot = services_.hub->snapshot();
    const LoopSchedule::Due due = loop_.tick();

    services_.helpers->focusTick();
    services_.helpers->awakeTick();
    services_.helpers->updateNotchIsland();
    firstRun_.tick();
    applyHiding();
    presence_.updateActivity(snapshot);
    services_.stage->everySecond();
    services_.life->secondTick(loop_.ticks(), snapshot);
    services_.heldItems->bringBackTick(snapshot, now());

    // The brain context is updated before the engine's tick is requested, so the request for a
    // tick follows the newest context.
    if (due.context) {
        presence_.updateBrainContext(snapshot);
        services_.heldItems->fetchTick(now());
        perform([](episodes::HouseholdEngine& engine) { return engine.tick(); });
        services_.helpers->evaluate();
        permissions_.checkPending();
        services_.friends->liveLinkTick(snapshot);
        services_.friends->visitsTick();
    }

    // applyHiding has already run above, so isHidden reflects this round's full screen and call
    // state. The loop is asked for a social tick only once the user is around and nothing blocks
    // the pets.
    if (snapshot.idleSeconds < availableBelow && !services_.stageHooks->controls().isHidden() && !presence_.screenLocked() &&
        !blocked(snapshot)) {
        if (loop_.available()) perform([](episodes::HouseholdEngine& engine) { return engine.socialTick(); });
    }

    if (due.minute) {
        usage_.pingTick(false);
        presence_.recordActivity(snapshot);
        verdicts_.checks().checkVersionIfDue(now());
        services_.helpers->helperTipTick();
        saver_.minuteTick();
        const core::Date current = now();
        if (loop_.friendsDue(current, services_.friends->pollInterval())) services_.friends->refresh();
        services_.stage->everyMinute();
        services_.planner->minuteTick();
        services_.heldItems->fetchedTick(current);
        services_.heldItems->heldTick(current);
        tellRounds(&ModelRounds::minuteTick);
    }
    if (due.mailbox) services_.deliveries->mailboxTick();
    if (due.hour) tellRounds(&ModelRounds::hourTick);
}

// One of the four is enough. A gentle day is not among them; updateBrainContext adds it for the
// brain.
bool AppModel::blocked(const SignalSnapshot& snapshot) const {
    return snapshot.call || snapshot.fullScreen || services_.helpers->focusRunning() ||
           services_.helpers->inQuietHours();
}

} // namespace kobble::app
