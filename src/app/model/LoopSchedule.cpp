/*
 * Finds the due rounds from the remainders of running counts, so skipped calls shift every later
 * round.
 */
#include "app/model/LoopSchedule.hpp"

namespace kobble::app {

LoopSchedule::Due LoopSchedule::tick() {
    // Tick 90 gives context and mailbox (90 % 60 = 30); tick 3600 gives context, minute and hour.
    ++ticks_;
    return {.context = ticks_ % contextEvery == 0,
            .minute = ticks_ % minuteEvery == 0,
            .mailbox = ticks_ % minuteEvery == mailboxAt,
            .hour = ticks_ % hourlyEvery == 0};
}

bool LoopSchedule::available() { return ++availableSeconds_ % socialEvery == 0; }

bool LoopSchedule::friendsDue(core::Date now, double interval) {
    if (lastFriendsRefresh_ && now.since(*lastFriendsRefresh_) < interval) return false;
    lastFriendsRefresh_ = now;
    return true;
}

} // namespace kobble::app
