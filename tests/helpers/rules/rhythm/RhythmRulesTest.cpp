/*
 * Tests the rules that follow the course of a day: an hourly glance ahead, water, lunch and a
 * preview of tomorrow. Each test moves a fixture through times on and after Friday 18 December
 * 2026 and changes the snapshot, the state or the options in between. What the rule remembers from
 * one pass to the next is the main subject: an hour, a day or a stretch of activity that is
 * running or used up. A second fixture gives another set of options a fresh memory.
 */
#include "helpers/fixtures/RuleFixture.hpp"
#include "helpers/rules/rhythm/GlanceRule.hpp"
#include "helpers/rules/rhythm/LunchRule.hpp"
#include "helpers/rules/rhythm/TomorrowRule.hpp"
#include "helpers/rules/rhythm/WaterRule.hpp"

#include <gtest/gtest.h>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using namespace kobble::helpers::test;

signals::CalendarEvent meeting(std::string title, core::Date start, double minutes = 30) {
    return {.id = title, .title = title, .start = start, .end = start.adding(minutes * 60), .calendarID = "work"};
}

TEST(GlanceRule, LooksAtTheNextTwoHoursInTheFirstMinutesOfTheHour) {
    RuleFixture glance(std::make_unique<GlanceRule>());
    glance.options = {{"hours", "Work hours"}, {"onlyWhenSomething", "false"}};
    // The two hours include their last minute: from 10:04 the meeting at 12:04 is within reach and
    // the one at 12:05 is not.
    glance.snapshot.events = {meeting("Now", clock(10, 4)), meeting("Edge", clock(12, 4)), meeting("Later", clock(12, 5))};
    glance.snapshot.reminders = {{.id = "r", .title = "Pay rent", .due = clock(11, 0)}};
    // Reminders from the snapshot and from the helper's own state are counted together. The
    // earliest is named, and the other becomes "+1".
    glance.state.reminders = {{.text = "Call mum", .dueAt = clock(11, 30)}};
    glance.snapshot.weather = signals::WeatherSummary{.rainChanceNext3h = 0.5};
    EXPECT_TRUE(glance.pass(clock(8, 0)).empty()) << "before work";
    const auto at10 = glance.pass(clock(10, 4));
    ASSERT_EQ(keysOf(at10), std::vector<std::string>{"glance-2026-12-18-10"});
    EXPECT_EQ(at10[0].params.at("next"), "Edge at " + glance.context(clock(10, 4)).time(clock(12, 4)) +
                                             " \u00B7 Pay rent +1 due")
        << "a meeting starting now is not next; the rain line is the third and left out";
    // Half a minute later it is still within the first minutes, which reach past 10:04 but not to
    // 11:05. The key of the hour was given already.
    EXPECT_TRUE(glance.pass(clock(10, 4, 30)).empty()) << "once an hour";
    EXPECT_TRUE(glance.pass(clock(11, 5)).empty()) << "past the first minutes";
    EXPECT_TRUE(glance.pass(clock(19, 0)).empty()) << "after work";

    RuleFixture quiet(std::make_unique<GlanceRule>());
    quiet.options = {{"hours", "Any hour"}, {"onlyWhenSomething", "true"}};
    // Nothing to tell, so no alert, but the hour counts as looked at: a reminder added a minute
    // later has to wait for the next hour.
    EXPECT_TRUE(quiet.pass(clock(3, 0)).empty());
    quiet.snapshot.reminders = {{.id = "r", .title = "Pay rent", .due = clock(3, 30)}};
    EXPECT_TRUE(quiet.pass(clock(3, 1)).empty()) << "the hour was used up";
    quiet.options["onlyWhenSomething"] = "false";
    quiet.snapshot.reminders.clear();
    // With the option off, an empty outlook is worth an alert of its own.
    EXPECT_EQ(quiet.pass(clock(4, 0)).at(0).params.at("next"), "Nothing in the next 2 hours");
}

TEST(WaterRule, RemindsAfterEachActiveStretchOutsideCalls) {
    RuleFixture water(std::make_unique<WaterRule>());
    water.options = {{"every", "45 min"}};
    // The rows form one story and depend on their order. Idling for 120 seconds is not activity
    // and 119 is, so the stretch starts at 9:01 and is due at 9:46. The call only delays the
    // alert, which comes at 9:50. Without the long absence, the next would be due 45 minutes
    // later, at 10:35, and the 10:40 row would fire; instead the count starts again there and ends
    // at 11:25.
    const struct {
        core::Date now;
        double idle;
        bool call;
        bool fires;
    } passes[] = {
        {clock(9, 0), 120, false, false},   // not active: no start yet
        {clock(9, 1), 119, false, false},   // the stretch starts
        {clock(9, 46), 0, true, false},     // in a call
        {clock(9, 50), 0, false, true},     // after the call
        {clock(10, 30), 1800, false, false}, // a long absence clears the stretch
        {clock(10, 40), 0, false, false},   // starts again
        {clock(11, 24), 0, false, false},
        {clock(11, 25), 0, false, true},
    };
    for (const auto& p : passes) {
        water.snapshot.idleSeconds = p.idle;
        water.snapshot.call = p.call;
        EXPECT_EQ(water.pass(p.now).size(), p.fires ? 1U : 0U) << p.now.secondsSince1970;
    }
}

TEST(LunchRule, NudgesOnceInTheWindowWhenNoMeetingRuns) {
    RuleFixture lunch(std::make_unique<LunchRule>());
    lunch.options = {{"at", "12:00"}, {"days", "Mon, Tue, Wed, Thu, Fri"}};
    lunch.snapshot.events = {meeting("Standup", clock(12, 0), 15), meeting("Review", clock(15, 0)),
                             meeting("Tomorrow", clock(9, 0, 0, 1))};
    EXPECT_TRUE(lunch.pass(clock(11, 59)).empty());
    EXPECT_TRUE(lunch.pass(clock(12, 0)).empty()) << "a meeting runs";
    // The standup ends at 12:15, and a meeting no longer runs at its end. The silent pass at 12:00
    // did not use up the day.
    const auto alerts = lunch.pass(clock(12, 15));
    ASSERT_EQ(keysOf(alerts), std::vector<std::string>{"lunch-2026-12-18"});
    EXPECT_EQ(alerts[0].params.at("free"), "Free until " + lunch.context(clock(12, 15)).time(clock(15, 0)));
    EXPECT_TRUE(lunch.pass(clock(12, 30)).empty());

    RuleFixture late(std::make_unique<LunchRule>());
    late.options = lunch.options;
    late.snapshot.events = {meeting("Tomorrow", clock(9, 0, 0, 1))};
    // Tomorrow's meeting is ignored, so the afternoon counts as free. The window is open at 13:59
    // and closed at 14:00.
    EXPECT_EQ(late.pass(clock(13, 59)).at(0).params.at("free"), "Nothing on your calendar this afternoon");
    // Three days later it is Monday, one of the chosen days and with no alert yet, so the hour
    // alone is the reason.
    EXPECT_TRUE(late.pass(clock(14, 0, 0, 3)).empty()) << "the window has closed";
    late.options["days"] = "mon";
    EXPECT_TRUE(late.pass(clock(12, 0, 0, 3)).empty()) << "Monday's short name exactly";
}

TEST(TomorrowRule, PreviewsTomorrowOnceFromTheChosenTime) {
    RuleFixture tomorrow(std::make_unique<TomorrowRule>());
    tomorrow.options = {{"at", "17:00"}, {"days", "Fri"}, {"skipEmpty", "false"}};
    // Listed out of order: the first meeting is found by its start, which gives 9:00 and not
    // 15:00.
    tomorrow.snapshot.events = {meeting("Late", clock(15, 0, 0, 1)), meeting("Early", clock(9, 0, 0, 1))};
    tomorrow.snapshot.reminders = {{.id = "a", .due = clock(10, 0, 0, 1)}, {.id = "b", .due = clock(11, 0, 0, 1)}};
    // The state's own reminder joins the two of the snapshot, for 3 in the card.
    tomorrow.state.reminders = {{.text = "c", .dueAt = clock(12, 0, 0, 1)}};
    EXPECT_TRUE(tomorrow.pass(clock(16, 59)).empty());
    // The chosen day is the one on which the rule speaks. Friday is chosen, and the meetings it
    // tells of are on Saturday.
    const auto alerts = tomorrow.pass(clock(22, 59));
    ASSERT_EQ(keysOf(alerts), std::vector<std::string>{"tomorrow-2026-12-18"});
    EXPECT_EQ(alerts[0].card.title, "Tomorrow: 2 meetings");
    EXPECT_EQ(alerts[0].card.body, "First at " + tomorrow.context(clock(22, 59)).time(clock(9, 0, 0, 1)) +
                                       " \u00B7 3 reminders due");
    EXPECT_TRUE(tomorrow.pass(clock(22, 59, 30)).empty());

    RuleFixture clear(std::make_unique<TomorrowRule>());
    clear.options = tomorrow.options;
    // The preview stops at 23:00, while 22:59 above still gave one. This pass leaves the day
    // unspent, so the one at 18:00 can speak.
    EXPECT_TRUE(clear.pass(clock(23, 0)).empty());
    const auto empty = clear.pass(clock(18, 0));
    ASSERT_EQ(empty.size(), 1U);
    EXPECT_EQ(empty[0].card.title, "Tomorrow is clear");
    EXPECT_EQ(empty[0].card.body, "Nothing scheduled. Enjoy it.");
    RuleFixture skipped(std::make_unique<TomorrowRule>());
    // The same empty day and hour as before, with skipEmpty as the sole difference.
    skipped.options = {{"at", "17:00"}, {"days", "Fri"}, {"skipEmpty", "true"}};
    EXPECT_TRUE(skipped.pass(clock(18, 0)).empty());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
