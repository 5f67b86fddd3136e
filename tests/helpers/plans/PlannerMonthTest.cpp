/*
 * Checks the month grid, the one-day agenda and the stepping between months, with dates built in
 * Berlin's calendar. The first test fixes the shape of the grid, the second fills a December plan
 * and compares per-day counts with the agenda of single days, and the third walks months up to the
 * ends of the calendar's years. Weekdays count from 1 for Sunday, so 3 is a Tuesday and 6 a
 * Friday.
 */
#include "helpers/plans/PlannerMonth.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

// Built on the first call and then shared, so the returned reference stays valid for the rest of
// the run.
const core::Calendar& berlin() {
    static const core::Calendar calendar = core::Calendar::inTimeZone("Europe/Berlin").value();
    return calendar;
}

// Fields are Berlin wall-clock values and must form a date the calendar accepts, because the
// result is unwrapped without a check.
core::Date at(int year, int month, int day, int hour = 0, int minute = 0) {
    return berlin().date(year, month, day, hour, minute).value();
}

TEST(PlannerMonth, StartsOnTheUsersFirstWeekdayWithNoCellsAfterTheLastDay) {
    const struct {
        int year, month, firstWeekday;
        // Blanks are the steps from the first weekday to the weekday of the 1st, modulo 7. 1
        // December 2026 is a Tuesday (3): from 1 that gives 2, from 2 it gives 1, and from 9,
        // which wraps to 2, again 1.
        int blanks, days;
    } cases[] = {
        {2026, 12, 1, 2, 31}, // a Tuesday under a week from Sunday
        {2026, 12, 2, 1, 31}, // and from Monday
        {2026, 2, 1, 0, 28},  // begins on the first weekday: four whole rows
        {2026, 8, 1, 6, 31},  // begins on the last weekday: six rows
        {2026, 8, 7, 0, 31},
        {2028, 2, 2, 1, 29},
        {2026, 12, 9, 1, 31}, // a first weekday out of range wraps as the week does
    };
    for (const auto& c : cases) {
        const auto month = PlannerMonth::of({}, at(c.year, c.month, 1), c.firstWeekday, berlin());
        EXPECT_EQ(month.leadingBlanks, c.blanks) << c.year << "-" << c.month << " from " << c.firstWeekday;
        // Has to stop the test on a mismatch, since back() on an empty list below would be
        // undefined.
        ASSERT_EQ(int(month.days.size()), c.days) << c.year << "-" << c.month;
        EXPECT_EQ(month.days.back().number, c.days);
        EXPECT_EQ(month.days.back().date, at(c.year, c.month, c.days));
    }
}

TEST(PlannerMonth, CountsSessionsOpenWorkAndExamsOnTheirLocalDay) {
    SchoolPlan plan;
    // Tuesdays hold both classes and Fridays just Art, which is where the 2s and 1s in the
    // expected marks come from.
    plan.classes = {{.id = core::Uuid::random(), .name = "Maths", .weekdays = {3}, .start = "09:00", .end = "10:00"},
                    {.id = core::Uuid::random(), .name = "Art", .weekdays = {3, 6}, .start = "13:00", .end = "14:00"}};
    // The reversed break names the 15th and 16th. The 15th is a Tuesday, so its two expected
    // classes show that the break did not take even its own end day.
    plan.terms = {{.id = core::Uuid::random(), .name = "Off", .start = at(2026, 12, 16), .end = at(2026, 12, 15),
                   .isBreak = true},
                  {.id = core::Uuid::random(), .name = "Holidays", .start = at(2026, 12, 22, 8), .end = at(2027, 1, 6),
                   .isBreak = true}};
    // On the 18th there is one open and one finished item, so that day counts 1 due. The January
    // item must not leak into December's grid.
    plan.assignments = {{.id = core::Uuid::random(), .title = "Essay", .due = at(2026, 12, 18, 23, 30)},
                        {.id = core::Uuid::random(), .title = "Read", .due = at(2026, 12, 18, 8), .done = true},
                        {.id = core::Uuid::random(), .title = "Next", .due = at(2027, 1, 1, 9)}};
    // 00:30 in Berlin is still the 20th in UTC.
    plan.exams = {{.id = core::Uuid::random(), .title = "Late", .at = at(2026, 12, 21, 0, 30)},
                  {.id = core::Uuid::random(), .title = "Evening", .at = at(2026, 12, 31, 23, 50)}};

    const auto month = PlannerMonth::of(plan, at(2026, 12, 1), 2, berlin());
    // Each mark reads day:classes/due/exams. Days with three zeros are left out, so an unexpected
    // mark fails the comparison just as a missing one does.
    std::vector<std::string> marked;
    for (const auto& day : month.days)
        if (day.classes + day.due + day.exams > 0)
            marked.push_back(std::to_string(day.number) + ":" + std::to_string(day.classes) + "/" +
                             std::to_string(day.due) + "/" + std::to_string(day.exams));
    // Tuesdays and Fridays until the break from the 22nd; a break that ends the day before it
    // starts blocks nothing.
    EXPECT_EQ(marked, (std::vector<std::string>{"1:2/0/0", "4:1/0/0", "8:2/0/0", "11:1/0/0", "15:2/0/0", "18:1/1/0",
                                                "21:0/0/1", "31:0/0/1"}));

    // The 18th is a Friday, so Art is the one session. The assignments come in plan order, not by
    // time: Essay at 23:30 stands before Read at 08:00.
    const auto agenda = PlannerMonth::agenda(plan, at(2026, 12, 18), berlin());
    ASSERT_EQ(agenda.sessions.size(), 1U);
    EXPECT_EQ(agenda.sessions[0].title, "Art");
    ASSERT_EQ(agenda.assignments.size(), 2U) << "done work is listed, though not counted";
    EXPECT_EQ(agenda.assignments[0]->title, "Essay");
    EXPECT_EQ(agenda.assignments[1]->title, "Read");
    EXPECT_TRUE(PlannerMonth::agenda(plan, at(2026, 12, 23), berlin()).empty());
    EXPECT_EQ(PlannerMonth::agenda(plan, at(2026, 12, 21), berlin()).exams.size(), 1U);
}

TEST(PlannerMonth, MovesByWholeMonthsInsideTheCalendarsYears) {
    // Any moment in a month is reduced to midnight on its 1st, the form that the shifts below
    // start from.
    const core::Date december = PlannerMonth::monthOf(at(2026, 12, 18, 15, 45), berlin());
    EXPECT_EQ(december, at(2026, 12, 1));
    EXPECT_EQ(PlannerMonth::shifted(december, 1, berlin()), at(2027, 1, 1));
    EXPECT_EQ(PlannerMonth::shifted(december, -12, berlin()), at(2025, 12, 1));
    EXPECT_EQ(PlannerMonth::shifted(at(2026, 3, 1), -1, berlin()), at(2026, 2, 1));
    // A step that leaves the years 1 to 9999 gives no date instead of clamping to the last month,
    // and so does a huge step count.
    EXPECT_EQ(PlannerMonth::shifted(at(9999, 12, 1), 1, berlin()), std::nullopt);
    EXPECT_EQ(PlannerMonth::shifted(at(1, 1, 1), -1, berlin()), std::nullopt);
    EXPECT_EQ(PlannerMonth::shifted(december, 1000000, berlin()), std::nullopt);
    // Far beyond what a calendar can split into fields. monthOf hands it back unchanged, and the
    // grid made from it has no days.
    const core::Date far = core::Date::fromSeconds(1e300);
    EXPECT_EQ(PlannerMonth::monthOf(far, berlin()), far) << "a date no calendar forms is kept as it is";
    EXPECT_TRUE(PlannerMonth::of({}, far, 1, berlin()).days.empty());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
