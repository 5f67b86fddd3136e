#pragma once

#include "core/time/Date.hpp"
#include "core/Uuid.hpp"

#include <functional>

namespace kobble::stage {

class StageController;
class StageClock;
class StageHooks;

// Keeps the visitors' marks drawn for the desktop's light or dark appearance: every mark on a
// resync, and on the world's tick, at most every half minute, the marks drawn for the other one.
// Also plays the stray's goodbye when the user sends it away.
class VisitorMarks {
public:
    static constexpr double checkEvery = 30;   // seconds
    static constexpr double goodbyeSeconds = 5; // the stray holds still while it waves

    VisitorMarks(StageController& stage, StageHooks& hooks, StageClock& clock, std::function<bool()> isDark)
        : stage_(stage), hooks_(hooks), clock_(clock), isDark_(std::move(isDark)) {}

    void sync();
    void tick(core::Date now);
    // The pet stops, waves if it sits (and motion is not reduced) and shows a heart; nothing for a
    // pet that is not on the stage or is hidden.
    void waveGoodbye(const core::Uuid& pet);

private:
    bool dark() const { return isDark_ && isDark_(); }

    StageController& stage_;
    StageHooks& hooks_;
    StageClock& clock_;
    std::function<bool()> isDark_;
    core::Date lastCheck_ = core::Date::fromSeconds(-1e12);
};

} // namespace kobble::stage
