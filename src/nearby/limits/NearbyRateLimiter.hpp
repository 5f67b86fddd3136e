#pragma once

#include "core/time/Date.hpp"

#include <vector>

namespace kobble::nearby {

// A token bucket with an extra cap on the events of any sliding hour. A plain value owned by one
// holder; it never reads the clock, the holder passes the time in.
class NearbyRateLimiter {
public:
    // A full bucket of `burst` tokens that earns one back every `interval` seconds and allows at
    // most `perHour` events within any 3600 seconds.
    NearbyRateLimiter(int burst, double interval, int perHour, core::Date now);

    // Whether one more event may happen at `now`; an allowed one takes a token and counts against
    // the hour, a refused one takes and counts nothing. A time before the last call refills nothing.
    bool allow(core::Date now);

private:
    double burst_;
    double interval_;
    int perHour_;
    double tokens_;
    core::Date last_;
    // The allowed events of the last hour, oldest first; never more than `perHour_`.
    std::vector<core::Date> hour_;
};

} // namespace kobble::nearby
