#pragma once

#include "core/PCG32.hpp"
#include "core/Uuid.hpp"
#include "stage/desktop/Later.hpp"

#include <memory>
#include <optional>
#include <string>

namespace kobble::render {
class Theme;
}

namespace kobble::stage {

class StageClock;
class StageController;
class StageHooks;
class WorldRandom;

// A sent report, celebrated: an envelope pops up before a pet, a red "SENT" stamp slams onto it,
// the pet claps amid confetti, and the envelope folds into a paper plane that flies off the
// display high up, leaving a fading dotted trail. Its nodes remove themselves; the pet is let go
// after a moment. Main thread only.
class ReportSent {
public:
    static constexpr double releaseAfter = 2.2;
    static constexpr double releaseStill = 2.8; // with less motion
    static constexpr double flightSeconds = 2.6;
    static constexpr int trailDots = 30;

    ReportSent(StageController& stage, StageHooks& hooks, StageClock& clock, WorldRandom& random,
               const render::Theme& theme);

    // The pet of `pet`, or the first one out, plays it; nothing when none can.
    void play(const std::optional<core::Uuid>& pet, const std::string& accent);

private:
    void release(const core::Uuid& pet, double after);

    StageController& stage_;
    StageHooks& hooks_;
    StageClock& clock_;
    const render::Theme& theme_;
    core::PCG32 confetti_;
    Later later_{clock_};
};

} // namespace kobble::stage
