/*
 * Turns show seconds into real delays on the clock and counts running actions, so that nested
 * calls start from now.
 */
#include "stage/shows/ShowTimeline.hpp"

#include <algorithm>
#include <memory>

namespace kobble::stage {

ShowTimeline::ShowTimeline(bool full, double speed, ShowClock& clock)
    : factor_(full ? 1.2 : 1.05), speed_(std::max(speed, slowest)), clock_(clock) {}

void ShowTimeline::schedule(double showSeconds, std::function<void()> action) {
    clock_.after(showSeconds / speed_, [this, action = std::move(action)] {
        ++live_;
        action();
        --live_;
    });
}

void ShowTimeline::beat(double seconds, std::function<void()> action) {
    schedule(cursor_, std::move(action));
    cursor_ += seconds * factor_;
}

void ShowTimeline::at(double seconds, std::function<void()> action) {
    // With the cursor at 10, at(2) in a full show lands at 12.4, or 2.4 from now when nested.
    schedule((running() ? 0 : cursor_) + seconds * factor_, std::move(action));
}

} // namespace kobble::stage
