#pragma once

#include "stage/controller/StageController.hpp"
#include "stage/moments/SportsMoment.hpp"

#include <deque>

namespace kobble::stage {

// Live events (followed matches, the live helpers' alerts) take the stage: every running scene is
// cut short for them, and a sports moment that cannot play at once waits here, oldest first, for
// up to 90 s. Main thread only.
class LiveMoments {
public:
    struct Queued {
        SportsMoment moment;
        core::Date until;
    };
    static constexpr double staleAfter = 90;
    static constexpr double sitAfterChase = 2;

    LiveMoments(StageController& stage, StageHooks& hooks, StageClock& clock)
        : stage_(stage), hooks_(hooks), clock_(clock) {}

    void makeRoomForLiveEvent();
    void queueLiveMoment(const SportsMoment& moment);
    // Drops stale entries and starts the oldest once the stage is free; one per call at most.
    void drainLiveMoments(core::Date now);
    const std::deque<Queued>& queued() const { return queued_; }

private:
    void endStrayChases(core::Date now);

    StageController& stage_;
    StageHooks& hooks_;
    StageClock& clock_;
    std::deque<Queued> queued_;
};

} // namespace kobble::stage
