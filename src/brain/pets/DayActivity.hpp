#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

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

    template <class Self = DayActivity>
    static constexpr auto fields() {
        return core::fields(core::field("day", &Self::day),
                            core::field("weekday", &Self::weekday),
                            core::field("activeMinutes", &Self::activeMinutes),
                            core::field("activeAfterMidnight", &Self::activeAfterMidnight),
                            core::field("activeBefore7", &Self::activeBefore7),
                            core::field("activeAfter10PM", &Self::activeAfter10PM),
                            core::field("darkMinutes", &Self::darkMinutes),
                            core::field("meetings", &Self::meetings),
                            core::field("focusSessions", &Self::focusSessions),
                            core::field("breaksAccepted", &Self::breaksAccepted),
                            core::field("longFullScreenSessions", &Self::longFullScreenSessions),
                            core::field("quietHoursOn", &Self::quietHoursOn),
                            core::field("brbPresses", &Self::brbPresses));
    }
};

} // namespace kobble::brain

KOBBLE_CODEC(kobble::brain::DayActivity);
