#pragma once

#include "core/time/Date.hpp"

#include <functional>

namespace kobble::stage {

class StageController;
class StageClock;

// Keeps the visitors' marks drawn for the desktop's light or dark appearance: every mark on a
// resync, and on the world's tick, at most every half minute, the marks drawn for the other one.
class VisitorMarks {
public:
    static constexpr double checkEvery = 30; // seconds

    VisitorMarks(StageController& stage, StageClock& clock, std::function<bool()> isDark)
        : stage_(stage), clock_(clock), isDark_(std::move(isDark)) {}

    void sync();
    void tick(core::Date now);

private:
    bool dark() const { return isDark_ && isDark_(); }

    StageController& stage_;
    StageClock& clock_;
    std::function<bool()> isDark_;
    core::Date lastCheck_ = core::Date::fromSeconds(-1e12);
};

} // namespace kobble::stage
