#pragma once

#include "core/time/Date.hpp"

#include <optional>

namespace kobble::app {

// The one-second loop's count: the seconds since the live parts started, the seconds the user was
// free for the pets, and the friends service's last answer; which of the loop's rounds fall on a
// second. The rounds themselves are the model's.
class LoopSchedule {
public:
    static constexpr int contextEvery = 5;   // seconds
    static constexpr int socialEvery = 30;   // seconds the user was free
    static constexpr int minuteEvery = 60;   // seconds
    static constexpr int mailboxAt = 30;     // seconds past each minute
    static constexpr int hourlyEvery = 3600; // seconds

    // The rounds that fall on one second.
    struct Due {
        bool context = false; // the brain's context, the household's tick, the helpers' evaluation
        bool minute = false;
        bool mailbox = false;
        bool hour = false;

        bool operator==(const Due&) const = default;
    };

    // Counts one more second and says which rounds fall on it.
    Due tick();
    // Counts one more second the user was free for the pets; true when the social round falls on it.
    bool available();
    // The friends service is asked again once its poll interval, in seconds, has gone by since its
    // last answer, or when it never answered; an ask counts as an answer at `now`, so a service that
    // stays silent is not asked every minute.
    bool friendsDue(core::Date now, double interval);
    // The friends service answered a sync: the poll waits its interval from then.
    void friendsRefreshed(core::Date at) { lastFriendsRefresh_ = at; }

    int ticks() const { return ticks_; }
    int availableSeconds() const { return availableSeconds_; }
    // None before the first poll of this run.
    const std::optional<core::Date>& lastFriendsRefresh() const { return lastFriendsRefresh_; }

private:
    int ticks_ = 0;
    int availableSeconds_ = 0;
    std::optional<core::Date> lastFriendsRefresh_;
};

} // namespace kobble::app
