#pragma once

#include <functional>
#include <optional>

namespace kobble::stage {

// A drive on a parked ride: out for `seconds`, then back to `homeX` when `returnHome`, with a
// chance of a nitro run, or a crash instead of the way back.
struct DriveRun {
    double homeX = 0;
    double seconds = 0;
    bool returnHome = true;
    double nitroChance = 0;
    std::function<void()> crashAtEnd;  // empty: no crash
    std::function<bool()> interrupted; // asked before and after the drive out
    std::function<void()> then;        // once the drive is over
};

} // namespace kobble::stage
