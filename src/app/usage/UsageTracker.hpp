#pragma once

#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kobble::app {

// The local calendar date of a moment, "YYYY-MM-DD": keys that sort by date as text. The day
// changes at local midnight, not at the pet day's 04:00.
std::string dayKey(core::Date date, const core::Calendar& calendar);

// Late nights the helpers may mention: an active minute from 21:00 to 03:59 marks the day it falls
// on. The new set when the mark adds a day (only the 14 latest days are kept), else none.
std::optional<std::set<std::string>> markLateNight(const std::set<std::string>& lateNights, bool activeMinute,
                                                   core::Date now, const core::Calendar& calendar);

// How the user spends the day: full-screen time and, while the time recap is on, the time of each
// application in front, counted a minute at a time. Nothing of it is stored here; the caller adds
// each counted minute to the database.
class UsageTracker {
public:
    static constexpr double minute = 60;
    // Idle this long or more and the minute counts nowhere.
    static constexpr double idleLimit = 120;
    // A full-screen stretch longer than this is worth telling the household about.
    static constexpr double longFullScreen = 3600;
    static constexpr std::size_t topCount = 5;
    static constexpr std::size_t maxLateNights = 14;

    // One minute as the desktop saw it.
    struct Minute {
        std::optional<std::string> frontApp; // the desktop entry id of the active window's application
        double idleSeconds = 0;
        bool fullScreen = false;
        bool recapOn = false; // the time-recap helper is on
    };

    // What the minute asks of the caller.
    struct Counted {
        // A full-screen stretch of more than an hour has just ended.
        bool longFullScreenEnded = false;
        // The application whose minute is to be added to the stored usage.
        std::optional<std::string> storeMinuteFor;
        bool operator==(const Counted&) const = default;
    };

    Counted track(const Minute& minute, core::Date now, const core::Calendar& calendar);

    // Today's most used applications, most first, at most five.
    std::vector<std::pair<std::string, double>> topApps() const;
    // The user cleared the recap: today's application times go.
    void clearAppTimes() { usageToday_.clear(); }

    const std::string& usageDay() const { return usageDay_; }
    const std::map<std::string, double>& usageToday() const { return usageToday_; }
    const std::map<std::string, double>& fullScreenSecondsToday() const { return fullScreenSecondsToday_; }
    const std::optional<core::Date>& fullScreenSince() const { return fullScreenSince_; }

private:
    std::string usageDay_;
    std::map<std::string, double> usageToday_;
    std::map<std::string, double> fullScreenSecondsToday_;
    std::optional<core::Date> fullScreenSince_;
};

} // namespace kobble::app
