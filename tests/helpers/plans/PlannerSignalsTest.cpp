/*
 * Checks how a school plan becomes planner events and due items for a window around now, and how a
 * short glance is drawn from them. PlannerSignals::of runs first, and its planner list is passed
 * to PlannerGlance::of together with the plan, which supplies the open work. Times are set
 * relative to one fixed noon, so no result depends on the real clock.
 */
#include "helpers/plans/PlannerSignals.hpp"
#include "helpers/plans/SchoolPlan.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

// One calendar shared by the helpers and the tests, created on first use.
const core::Calendar& berlin() {
    static const core::Calendar calendar = core::Calendar::inTimeZone("Europe/Berlin").value();
    return calendar;
}

// Wednesday 16 December 2026, 12:00 in Berlin.
core::Date noon() { return berlin().date(2026, 12, 16, 12).value(); }
// Adds elapsed seconds, not wall-clock hours. The two agree here because Berlin has no clock
// change between mid-December and mid-January.
core::Date hoursFromNoon(double hours) { return noon().adding(hours * 3600); }

// Held on all seven weekdays, so a missing session can be blamed on the window or the terms and
// not on the weekday.
SchoolPlan::SchoolClass everyDay(std::string name, std::string start) {
    return {.id = core::Uuid::random(), .name = std::move(name), .weekdays = {1, 2, 3, 4, 5, 6, 7},
            .start = std::move(start), .end = "23:59"};
}

SchoolPlan::Exam exam(std::string title, core::Date at, std::int64_t minutes) {
    return {.id = core::Uuid::random(), .title = std::move(title), .at = at, .minutes = minutes};
}

SchoolPlan::Assignment work(std::string title, core::Date due, bool done = false) {
    return {.id = core::Uuid::random(), .title = std::move(title), .due = due, .done = done};
}

// Keeps the order of the events, so comparing titles checks the order too.
std::vector<std::string> titles(const std::vector<signals::CalendarEvent>& events) {
    std::vector<std::string> out;
    for (const auto& e : events) out.push_back(e.title);
    return out;
}

TEST(PlannerSignals, SessionsOfTheWindowThenTheExamsNotOverBeforeIt) {
    SchoolPlan plan;
    plan.classes = {{.id = core::Uuid::random(), .name = "Maths", .weekdays = {2}, .start = "09:00", .end = "10:00"}};
    // The first exam ends at midnight between the 15th and 16th and is kept. The second ends at
    // 06:00 on the 15th, more than a day before noon on the 16th, and is dropped, although classes
    // are taken from the whole of the 15th.
    plan.exams = {exam("ended 12 h ago", hoursFromNoon(-13), 60), exam("ended 30 h ago", hoursFromNoon(-31), 60),
                  exam("next week", hoursFromNoon(24 * 7), 90)};
    plan.assignments = {work("essay", hoursFromNoon(5)), work("handed in", hoursFromNoon(5), true)};

    const auto made = PlannerSignals::of(plan, noon(), berlin());
    // Mondays from Tuesday the 15th to Thursday the 31st: the 21st and the 28th.
    const std::vector<std::string> planner{"Maths", "Maths", "ended 12 h ago", "next week"};
    // Sessions come first and exams after them, so the list as a whole is not sorted by time: the
    // class on the 28th stands before the exam of the 15th.
    EXPECT_EQ(titles(made.planner), planner);
    EXPECT_EQ(made.planner[0].start, berlin().date(2026, 12, 21, 9).value());
    EXPECT_EQ(made.planner[1].start, berlin().date(2026, 12, 28, 9).value());
    // Finished work is left out of the due items, so one of the two assignments remains.
    ASSERT_EQ(made.due.size(), 1u);
    EXPECT_EQ(made.due[0].title, "essay");
}

TEST(PlannerSignals, TheWindowReachesFifteenDaysAhead) {
    const struct {
        int day; // of December 2026
        bool inWindow;
    } cases[] = {{15, true}, {14, false}, {30, true}, {31, true}};
    for (const auto& c : cases) {
        SchoolPlan plan;
        plan.classes = {everyDay("class", "08:00")};
        // A term with equal start and end covers that one whole day, and once a plan has a term,
        // classes are held just inside it. The daily class therefore yields one session if the day
        // is in the window and none if not.
        plan.terms = {{.id = core::Uuid::random(), .name = "only that day", .start = berlin().date(2026, 12, c.day).value(),
                       .end = berlin().date(2026, 12, c.day).value()}};
        EXPECT_EQ(PlannerSignals::of(plan, noon(), berlin()).planner.size(), c.inWindow ? 1u : 0u) << c.day;
    }
    SchoolPlan sixteenDays;
    sixteenDays.classes = {everyDay("class", "08:00")};
    // Sixteen days after 16 December, one past the reach of the window. Moving now to the 17th
    // makes it the fifteenth day ahead, which is inside.
    const auto day = berlin().date(2027, 1, 1).value();
    sixteenDays.terms = {{.id = core::Uuid::random(), .start = day, .end = day}};
    EXPECT_TRUE(PlannerSignals::of(sixteenDays, noon(), berlin()).planner.empty());
    EXPECT_EQ(PlannerSignals::of(sixteenDays, hoursFromNoon(24), berlin()).planner.size(), 1u)
        << "a day later the window has moved on";
}

TEST(PlannerGlance, TheNextClassLaterTodayAndTheWorkDueWithinADay) {
    SchoolPlan plan;
    // At 12:00 the first class has begun and no longer counts as next. The two at 12:10 tie, which
    // tests that the earlier list entry wins.
    plan.classes = {everyDay("started 10 min ago", "11:50"), everyDay("in 10 min", "12:10"),
                    everyDay("also in 10 min", "12:10"), everyDay("in 3 h", "15:00")};
    // Only the items due in 23 h and 1 h count, giving 2: exactly 24 h is already too far, and
    // overdue or finished work is skipped.
    plan.assignments = {work("in 23 h", hoursFromNoon(23)), work("in 24 h", hoursFromNoon(24)),
                        work("overdue", hoursFromNoon(-1)), work("done", hoursFromNoon(2), true),
                        work("in 1 h", hoursFromNoon(1))};
    const auto planner = PlannerSignals::of(plan, noon(), berlin()).planner;
    const auto glance = PlannerGlance::of(plan, planner, noon(), berlin());
    ASSERT_TRUE(glance);
    ASSERT_TRUE(glance->next);
    EXPECT_EQ(glance->next->title, "in 10 min") << "on equal starts, the first in the list";
    EXPECT_EQ(glance->dueSoon, 2);

    // Late in the evening the nearest class is tomorrow morning's: not today's, so none.
    const auto late = hoursFromNoon(11.5);
    // At 23:30 the four classes of the day have started, but the planner list also holds
    // tomorrow's 11:50 one. The glance itself has to limit the next class to today.
    const auto evening = PlannerGlance::of(plan, PlannerSignals::of(plan, late, berlin()).planner, late, berlin());
    ASSERT_TRUE(evening);
    EXPECT_FALSE(evening->next);
}

TEST(PlannerGlance, TermsAloneMakeNoPlan) {
    SchoolPlan plan;
    plan.terms = {{.id = core::Uuid::random(), .name = "autumn", .start = noon(), .end = hoursFromNoon(24 * 30)}};
    // No value at all, as opposed to a glance with nothing in it, tells the caller that there is
    // no plan to show.
    EXPECT_FALSE(PlannerGlance::of(plan, {}, noon(), berlin()));
    plan.exams = {exam("maths", hoursFromNoon(48), 60)};
    // One exam is enough to make a plan. The event list passed in is empty and there is no work,
    // so the glance equals a default one: no next class and nothing due soon.
    EXPECT_EQ(PlannerGlance::of(plan, {}, noon(), berlin()), PlannerGlance{});
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
