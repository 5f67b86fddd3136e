#pragma once

#include "core/Record.hpp"

namespace kobble::brain {

// What the user did at the computer on one pet day. A new day's record is `{.day, .weekday}` with
// everything else zero.
struct DayActivity {
    int day = 0;
    // The weekday the pet day began on, 1 Sunday ... 7 Saturday.
    int weekday = 0;
    double activeMinutes = 0;
    // Active at some time from 00:00 to 03:59.
    bool activeAfterMidnight = false;
    // Active at some time from 04:00 to 06:59.
    bool activeBefore7 = false;
    // Minutes active from 22:00 to 03:59.
    double activeAfter10PM = 0;
    double darkMinutes = 0;
    // The highest meeting count reported for the day.
    int meetings = 0;
    int focusSessions = 0;
    int breaksAccepted = 0;
    int longFullScreenSessions = 0;
    bool quietHoursOn = false;
    int brbPresses = 0;

    bool operator==(const DayActivity&) const = default;

    // Half an hour of activity counts as a day the user showed up.
    bool showedUp() const { return activeMinutes >= 30; }

    static constexpr auto fields() {
        return core::fields(core::field("day", &DayActivity::day),
                            core::field("weekday", &DayActivity::weekday),
                            core::field("activeMinutes", &DayActivity::activeMinutes),
                            core::field("activeAfterMidnight", &DayActivity::activeAfterMidnight),
                            core::field("activeBefore7", &DayActivity::activeBefore7),
                            core::field("activeAfter10PM", &DayActivity::activeAfter10PM),
                            core::field("darkMinutes", &DayActivity::darkMinutes),
                            core::field("meetings", &DayActivity::meetings),
                            core::field("focusSessions", &DayActivity::focusSessions),
                            core::field("breaksAccepted", &DayActivity::breaksAccepted),
                            core::field("longFullScreenSessions", &DayActivity::longFullScreenSessions),
                            core::field("quietHoursOn", &DayActivity::quietHoursOn),
                            core::field("brbPresses", &DayActivity::brbPresses));
    }
};

} // namespace kobble::brain
