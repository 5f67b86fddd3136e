/*
 * Tests the rules that look ahead in a calendar or back at a class just ended. Each test fills the
 * snapshot with events around Friday 18 December 2026, then steps a fixture through chosen times
 * and compares keys and card texts. The passes of one fixture share its memory of what was told,
 * so their order matters. Silent passes often come first, to show that they do not use up the
 * alert that follows.
 */
#include "helpers/fixtures/RuleFixture.hpp"
#include "helpers/options/Format.hpp"
#include "helpers/plans/SchoolPlan.hpp"
#include "helpers/rules/planning/AfterClassRule.hpp"
#include "helpers/rules/planning/FreeBlockRule.hpp"
#include "helpers/rules/planning/PackRule.hpp"
#include "helpers/rules/planning/WeekAheadRule.hpp"

#include <gtest/gtest.h>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using namespace kobble::helpers::test;

signals::CalendarEvent session(std::string id, core::Date start, std::optional<std::string> room = {}) {
    return {.id = id, .title = "Class " + id, .start = start, .end = start.adding(2700),
            .calendarID = std::string(SchoolPlan::classCalendar), .location = std::move(room)};
}

TEST(PackRule, TellsOfTomorrowsClassesOnceAnEvening) {
    RuleFixture pack(std::make_unique<PackRule>());
    pack.options = {{"at", "19:00"}};
    EXPECT_TRUE(pack.pass(clock(19, 0)).empty()) << "no classes tomorrow: the evening is not used up";
    // The later class is listed first, so naming "Class first" shows that the start decides and
    // not the order in the list. The class at 20:00 today is left out of the count of 2.
    pack.snapshot.planner = {session("late", clock(10, 0, 0, 1)), session("first", clock(8, 0, 0, 1), "B2"),
                             session("today", clock(20, 0))};
    EXPECT_TRUE(pack.pass(clock(18, 59)).empty());
    const auto alerts = pack.pass(clock(19, 30));
    // The key carries the date of the evening, not that of the classes.
    ASSERT_EQ(keysOf(alerts), std::vector<std::string>{"pack-2026-12-18"});
    EXPECT_EQ(alerts[0].card.title, "Tomorrow: 2 classes");
    EXPECT_EQ(alerts[0].card.body,
              "First: Class first at " + pack.context(clock(19, 30)).time(clock(8, 0, 0, 1)) + " \u00B7 B2");
    EXPECT_TRUE(pack.pass(clock(20, 0)).empty());
    EXPECT_TRUE(pack.pass(clock(23, 0, 0, 1)).empty()) << "not from 23:00";
}

TEST(AfterClassRule, PromptsForNotesOnceRightAfterTheLatestEndedClass) {
    RuleFixture notes(std::make_unique<AfterClassRule>());
    notes.snapshot.planner = {session("a", clock(8, 0)), session("b", clock(8, 5))}; // end 8:45 and 8:50
    EXPECT_TRUE(notes.pass(clock(8, 44)).empty());
    // Both classes have ended by now, and the one that ended last is taken. The end itself counts:
    // b ends at 8:50, the moment of this pass.
    const auto alerts = notes.pass(clock(8, 50));
    ASSERT_EQ(keysOf(alerts), std::vector<std::string>{"notes-b"});
    EXPECT_EQ(alerts[0].card.title, "Class b just ended");
    EXPECT_TRUE(notes.pass(clock(8, 51)).empty()) << "b was told; a ended before it";
    notes.snapshot.idleSeconds = 120;
    // Class c ends at 9:45. The user is away at that moment, and by 9:55 the time for a prompt is
    // over.
    notes.snapshot.planner.push_back(session("c", clock(9, 0)));
    EXPECT_TRUE(notes.pass(clock(9, 45)).empty()) << "away";
    notes.snapshot.idleSeconds = 0;
    EXPECT_TRUE(notes.pass(clock(9, 55)).empty()) << "ten minutes on";
}

signals::CalendarEvent busy(std::string id, core::Date start, double minutes) {
    return {.id = id, .title = "Meeting " + id, .start = start, .end = start.adding(minutes * 60), .calendarID = "work"};
}

TEST(FreeBlockRule, PointsOutFreeStretchesAtMostThreeADayAnHourApart) {
    RuleFixture free(std::make_unique<FreeBlockRule>());
    free.options = {{"from", "09:00"}, {"to", "18:00"}, {"min", "45 min"}};
    free.snapshot.events = {busy("a", clock(9, 0), 30), busy("b", clock(10, 40), 20), busy("c", clock(13, 0), 60)};
    // The rows run in order on one fixture, since the hour's gap and the daily limit depend on the
    // alerts before. The key ends in the id of the event that closes the stretch, or in "end" when
    // the window itself closes it. At 15:30 there are still 150 minutes until 18:00, so length is
    // not what stops that pass.
    const struct {
        core::Date now;
        std::vector<std::string> keys;
    } passes[] = {
        {clock(8, 59), {}},
        {clock(9, 10), {}},                                  // a meeting runs
        {clock(9, 30), {"free-2026-12-18-b"}},               // 70 min until b
        {clock(10, 0), {}},                                  // 40 min: too short, and within the hour
        {clock(11, 0), {"free-2026-12-18-c"}},
        {clock(14, 0), {"free-2026-12-18-end"}},             // the window's end
        {clock(15, 30), {}},                                 // three today
        {clock(9, 0, 0, 1), {}},                             // Saturday
    };
    for (const auto& p : passes) EXPECT_EQ(keysOf(free.pass(p.now)), p.keys) << p.now.secondsSince1970;

    RuleFixture texts(std::make_unique<FreeBlockRule>());
    texts.options = free.options;
    texts.snapshot.events = free.snapshot.events;
    const auto alerts = texts.pass(clock(9, 30));
    ASSERT_EQ(alerts.size(), 1U);
    // The duration is cut down to a full quarter hour: 70 minutes become 60, though 75 would be
    // nearer.
    EXPECT_EQ(alerts[0].params.at("duration"), Format::duration(3600)) << "70 minutes told in quarter hours";
    EXPECT_EQ(alerts[0].card.body, "Until Meeting b at " + texts.context(clock(9, 30)).time(clock(10, 40)) +
                                       " \u00B7 a good stretch for focus");
    // The other fixture got an alert at 11:00 from the same events, so the focus session is what
    // silences this one.
    texts.state.focus = HelperState::Focus{.startedAt = clock(11, 0), .endsAt = clock(12, 0)};
    EXPECT_TRUE(texts.pass(clock(11, 0)).empty()) << "a focus session runs";
}

TEST(WeekAheadRule, SumsUpTheComingSevenDaysOnceOnTheChosenDay) {
    RuleFixture week(std::make_unique<WeekAheadRule>());
    week.options = {{"day", "Fri"}, {"at", "09:00"}};
    // Monday is three days after this Friday and holds b and c, which makes it the busiest day
    // with 2.
    week.snapshot.events = {busy("a", clock(10, 0), 30), busy("b", clock(10, 0, 0, 3), 30),
                            busy("c", clock(14, 0, 0, 3), 30), busy("next-week", clock(0, 0, 0, 7), 30),
                            busy("past", clock(0, 0, 0, -1), 30)};
    // The reminder due at 8:00 is already past at 13:59, so one is reported.
    week.snapshot.reminders = {{.id = "r", .due = clock(12, 0, 0, 2)}, {.id = "gone", .due = clock(8, 0)}};
    EXPECT_TRUE(week.pass(clock(8, 59)).empty());
    EXPECT_TRUE(week.pass(clock(14, 0)).empty()) << "not from 14:00";
    // Earlier on the clock than the pass before it. Passes outside the window, on either side,
    // leave the day's summary unspent.
    const auto alerts = week.pass(clock(13, 59));
    ASSERT_EQ(keysOf(alerts), std::vector<std::string>{"week-2026-12-18"});
    EXPECT_EQ(alerts[0].card.title, "This week: 3 meetings");
    EXPECT_EQ(alerts[0].card.body, "Busiest: Monday (2) \u00B7 1 reminder due");
    EXPECT_TRUE(week.pass(clock(13, 59, 30)).empty());

    RuleFixture light(std::make_unique<WeekAheadRule>());
    light.options = {{"day", "Fri"}, {"at", "09:00"}};
    EXPECT_EQ(light.pass(clock(9, 0)).at(0).card.body, "A light week. Nice.");
    // A week later it is Friday again and nothing was told that day, so the lower-case name is
    // what fails to match.
    light.options["day"] = "fri";
    EXPECT_TRUE(light.pass(clock(9, 0, 0, 7)).empty()) << "the short name exactly";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
