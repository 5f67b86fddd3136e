/*
 * Checks how one-minute samples of the front application add up to daily totals, and how late
 * nights are collected as a set of local dates. The night functions keep no state: a call takes
 * the stored set and returns a new one, or nothing when there is nothing to store. The tracker
 * does hold state, so its tests feed samples in time order and then read the totals.
 */
#include "app/usage/UsageTracker.hpp"

#include <gtest/gtest.h>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

using Minute = UsageTracker::Minute;
using Counted = UsageTracker::Counted;

const core::Calendar kBerlin = *core::Calendar::inTimeZone("Europe/Berlin");

// Berlin changes its clocks on 30 March 2025, after the days used here, so wall-clock differences
// equal elapsed seconds.
core::Date at(int day, int hour, int minute = 0) {
    return *kBerlin.date(2025, 3, day, hour, minute);
}

TEST(UsageDays, LocalDatesAndLateNights) {
    EXPECT_EQ(dayKey(at(9, 23, 59), kBerlin), "2025-03-09");
    EXPECT_EQ(dayKey(at(10, 0, 0), kBerlin), "2025-03-10");

    struct Case {
        core::Date now;
        bool active;
        bool marks;
    };
    // The marking hours run from 21:00 inclusive to 04:00 exclusive. The last case shows that an
    // inactive user is not marked even at 22:00.
    const std::vector<Case> cases{
        {at(9, 20, 59), true, false}, {at(9, 21, 0), true, true}, {at(10, 3, 59), true, true},
        {at(10, 4, 0), true, false},  {at(9, 22, 0), false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(markLateNight({}, c.active, c.now, kBerlin).has_value(), c.marks) << dayKey(c.now, kBerlin);

    // 21:00 and 00:30 are two nights: the evening's date and the next.
    const auto evening = markLateNight({}, true, at(9, 21), kBerlin);
    ASSERT_TRUE(evening);
    const auto afterMidnight = markLateNight(*evening, true, at(10, 0, 30), kBerlin);
    EXPECT_EQ(afterMidnight, (std::set<std::string>{"2025-03-09", "2025-03-10"}));
    EXPECT_EQ(markLateNight(*afterMidnight, true, at(10, 1), kBerlin), std::nullopt); // already marked
}

TEST(UsageDays, OnlyTheFourteenLatestNightsAreKept) {
    std::set<std::string> nights;
    for (int day = 1; day <= 14; ++day)
        nights = *markLateNight(nights, true, at(day, 22), kBerlin);
    ASSERT_EQ(nights.size(), 14u);
    nights = *markLateNight(nights, true, at(15, 22), kBerlin);
    EXPECT_EQ(nights.size(), 14u);
    // The fifteenth night pushes out 2025-03-01. Year-month-day keys sort by date as plain text,
    // so the first element is the oldest night.
    EXPECT_EQ(*nights.begin(), "2025-03-02");
    EXPECT_EQ(*nights.rbegin(), "2025-03-15");
}

TEST(UsageTracker, CountsMinutesOfTheFrontApplication) {
    UsageTracker tracker;
    // In order: application, idle seconds, full screen, recap switched on. A counted sample adds
    // 60 seconds, so two of these give 120.
    const Minute editing{"org.gnome.TextEditor", 10, false, true};
    EXPECT_EQ(tracker.track(editing, at(9, 10), kBerlin), (Counted{false, "org.gnome.TextEditor"}));
    tracker.track(editing, at(9, 10, 1), kBerlin);
    // 119 idle seconds still count and 120 do not, which leaves firefox with one minute.
    tracker.track({"firefox", 119, false, true}, at(9, 10, 2), kBerlin);
    EXPECT_EQ(tracker.track({"firefox", 120, false, true}, at(9, 10, 3), kBerlin), Counted{}); // idle
    EXPECT_EQ(tracker.track({std::nullopt, 0, false, true}, at(9, 10, 4), kBerlin), Counted{});
    // The recap is off: nothing is counted or stored.
    EXPECT_EQ(tracker.track({"firefox", 0, false, false}, at(9, 10, 5), kBerlin), Counted{});
    EXPECT_EQ(tracker.topApps(),
              (std::vector<std::pair<std::string, double>>{{"org.gnome.TextEditor", 120}, {"firefox", 60}}));

    // The first minute after midnight starts the new day before counting.
    tracker.track(editing, at(10, 0, 0), kBerlin);
    EXPECT_EQ(tracker.usageDay(), "2025-03-10");
    EXPECT_EQ(tracker.usageToday(), (std::map<std::string, double>{{"org.gnome.TextEditor", 60}}));
}

TEST(UsageTracker, TopFiveMostUsed) {
    UsageTracker tracker;
    for (int app = 0; app < 7; ++app) {
        // App n gets n + 1 samples: app6 ends with 7 * 60 = 420 seconds, while app0 and app1 miss
        // the top five. The last sample falls at minute 6 * 8 + 6 = 54, still within the hour.
        for (int minute = 0; minute <= app; ++minute)
            tracker.track({"app" + std::to_string(app), 0, false, true}, at(9, 12, app * 8 + minute), kBerlin);
    }
    const auto top = tracker.topApps();
    ASSERT_EQ(top.size(), 5u);
    EXPECT_EQ(top.front(), (std::pair<std::string, double>{"app6", 420}));
    EXPECT_EQ(top.back(), (std::pair<std::string, double>{"app2", 180}));
}

TEST(UsageTracker, ALongFullScreenStretchIsReportedOnceWhenItEnds) {
    struct Case {
        double stretch;
        bool reported;
    };
    // A stretch of exactly one hour is not long yet; one second more is.
    for (const Case c : {Case{3600, false}, Case{3601, true}}) {
        UsageTracker tracker;
        const core::Date start = at(9, 14);
        tracker.track({"mpv", 0, true, false}, start, kBerlin);
        // Idle minutes neither count nor end the stretch.
        tracker.track({"mpv", 500, false, false}, start.adding(1800), kBerlin);
        EXPECT_EQ(tracker.fullScreenSince(), start);
        const Counted ended = tracker.track({"mpv", 0, false, false}, start.adding(c.stretch), kBerlin);
        EXPECT_EQ(ended.longFullScreenEnded, c.reported) << c.stretch;
        EXPECT_FALSE(tracker.fullScreenSince());
        EXPECT_FALSE(tracker.track({"mpv", 0, false, false}, start.adding(c.stretch + 60), kBerlin).longFullScreenEnded);
        // Only the first sample adds its 60 seconds: the second is idle and the later ones are not
        // full screen. The recap was off throughout, so this total does not depend on it.
        EXPECT_EQ(tracker.fullScreenSecondsToday(), (std::map<std::string, double>{{"mpv", 60}}));
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
