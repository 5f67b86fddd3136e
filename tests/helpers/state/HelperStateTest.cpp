/*
 * Covers the rules `HelperState` and its nested types apply to time, equality and storage. Quiet
 * hours and repeating reminders are worked out in a fixed Berlin calendar, so results depend on
 * neither the machine's zone nor its clock. The later tests settle which fields count when two
 * states are compared, and how a reminder survives encoding to text and back.
 */
#include "helpers/state/HelperState.hpp"

#include "core/codec/Json.hpp"

#include <gtest/gtest.h>

namespace KOBBLE_TEST_UNIT {

using namespace kobble;
using namespace kobble::helpers;

// Dereferenced while the program starts, before a test runs, so the platform must know this time
// zone.
const core::Calendar berlin = *core::Calendar::inTimeZone("Europe/Berlin");

// 2026-12-18 is a Friday.
core::Date at(int day, int hour, int minute = 0, int month = 12) {
    return *berlin.date(2026, month, day, hour, minute);
}

// A window is in minutes since midnight: 1320 is 22:00 and 480 is 8:00. The start is inside and
// the end is not. A start later than the end wraps past midnight, and equal ends make an empty
// window, not a whole day.
TEST(HelperState, QuietHoursWindows) {
    const struct {
        HelperState::QuietWindow window;
        int hour, minute;
        bool quiet;
    } cases[] = {
        {{1320, 480}, 21, 59, false}, {{1320, 480}, 22, 0, true}, {{1320, 480}, 0, 0, true},
        {{1320, 480}, 7, 59, true},   {{1320, 480}, 8, 0, false}, {{480, 1320}, 8, 0, true},
        {{480, 1320}, 22, 0, false},  {{600, 600}, 10, 0, false}, {{600, 600}, 3, 0, false},
    };
    for (const auto& c : cases) {
        HelperState state;
        state.quietHours = c.window;
        EXPECT_EQ(state.inQuietHours(at(18, c.hour, c.minute), berlin), c.quiet)
            << c.window.from << "-" << c.window.to << " at " << c.hour << ":" << c.minute;
    }
    HelperState off;
    off.quietHoursOn = false;
    EXPECT_FALSE(off.inQuietHours(at(18, 23), berlin));
}

TEST(HelperState, FocusTimeLeftFreezesWhilePausedAndNeverGoesNegative) {
    HelperState::Focus focus{"essay", at(18, 9), at(18, 10), {}, false, 1, 1, false};
    EXPECT_EQ(focus.left(at(18, 9, 30)), 1800);
    // An hour past the end gives 0, not -3600.
    EXPECT_EQ(focus.left(at(18, 11)), 0);
    focus.pausedAt = at(18, 9, 45);
    // While paused, the time left is the end minus `pausedAt`, 10:00 less 9:45, whatever `now` is;
    // the next line asks a day later and gets the same 900.
    EXPECT_EQ(focus.left(at(18, 9, 50)), 900);
    EXPECT_EQ(focus.left(at(19, 12)), 900);
}

TEST(HelperState, NextDueDateOfRepeatingReminders) {
    using Reminder = HelperState::QuickReminder;
    // Each row asks for the first due date after `now` that keeps the reminder's local time of
    // day. In the last row Berlin's clocks go forward during the night, so the next 9:00 is 23
    // hours later; adding 86'400 seconds would give 10:00.
    const struct {
        core::Date after;
        std::optional<std::string> repeats;
        core::Date now;
        std::optional<core::Date> next;
    } cases[] = {
        {at(18, 9), "weekdays", at(18, 10), at(21, 9)},      // Friday to Monday
        {at(19, 9), "weekdays", at(19, 10), at(21, 9)},      // Saturday to Monday
        {at(15, 9), "daily", at(18, 8), at(18, 9)},          // missed days: today while still ahead
        {at(15, 9), "daily", at(18, 10), at(19, 9)},         // else tomorrow
        {at(15, 9), "every day", at(18, 10), at(19, 9)},     // any other text repeats daily
        {at(1, 9), "weekly", at(18, 10), at(22, 9)},         // the weekly series: 1, 8, 15, 22
        {at(1, 9, 0, 1), "weekly", at(18, 10), at(24, 9)},   // a long missed series, Thursdays
        {at(15, 9), std::nullopt, at(18, 10), std::nullopt}, // a one-off
        {*berlin.date(2026, 3, 28, 9), "daily", *berlin.date(2026, 3, 28, 10), *berlin.date(2026, 3, 29, 9)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Reminder::next(c.after, c.repeats, c.now, berlin), c.next) << c.repeats.value_or("none");
}

TEST(HelperState, EqualityOnlyWeighsWhatTheViewsShow) {
    HelperState a;
    a.usageToday = {{"Editor", 60}};
    HelperState b = a;
    b.fullScreenSecondsToday["game"] = 30;
    b.facts = {{"space", "Mars has two moons."}};
    b.usageToday[0].second = 900;
    b.quietHours = {0, 60};
    b.reportsSent = {"daily-2026-12-18"};
    // The changes above touch usage seconds, full-screen time, facts, quiet hours and sent
    // reports, and none of them may make the states differ.
    EXPECT_EQ(a, b);
    b.tomorrowTop3 = {"call the bank"};
    EXPECT_NE(a, b);
    HelperState c = a;
    // Of a usage entry the name counts, though its seconds do not.
    c.usageToday[0].first = "Browser";
    EXPECT_NE(a, c);
}

TEST(HelperState, QuickReminderStoredForm) {
    HelperState::QuickReminder reminder{core::Uuid::random(), "stretch", at(18, 10), at(18, 9), {}};
    const auto text = core::encodeText(reminder);
    ASSERT_TRUE(text);
    // An empty `repeats` is left out of the text, not written as null.
    EXPECT_EQ(text->find("repeats"), std::string::npos);
    EXPECT_EQ(core::decodeText<HelperState::QuickReminder>(*text), reminder);
    reminder.repeats = "weekly";
    EXPECT_EQ(core::decodeText<HelperState::QuickReminder>(*core::encodeText(reminder)), reminder);
    auto json = core::Json::parse(*text);
    // Reading is more lenient than writing: a null is taken for an absent `repeats`, whereas a
    // missing `dueAt` makes the whole reminder fail.
    json["repeats"] = nullptr;
    EXPECT_TRUE(core::decodeText<HelperState::QuickReminder>(json.dump()));
    json.erase("dueAt");
    EXPECT_FALSE(core::decodeText<HelperState::QuickReminder>(json.dump()));
}

} // namespace KOBBLE_TEST_UNIT
