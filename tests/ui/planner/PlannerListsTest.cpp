/*
 * Checks how a plan is sorted for display: work into groups by due date, exams by start, and the
 * countdown on an exam. The lists are compared with one fixed moment, 14 December 2026 at 15:20:10
 * in Berlin. The groups and the exam list point at the plan's own records, so the plan must
 * outlive them and keeps its order.
 */
#include "content/text/Localization.hpp"
#include "ui/fixtures/BerlinDays.hpp"
#include "ui/planner/PlannerLists.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::berlin;

core::Date on(int day, int hour = 0, int minute = 0, int second = 0) {
    return test::inBerlin(2026, 12, day, hour, minute, second);
}

// Mid-afternoon, so that today has both a past and a future part, with seconds so that one second
// more or less can be tested.
const core::Date now = on(14, 15, 20, 10);

helpers::SchoolPlan::Assignment work(std::string title, core::Date due, bool done = false) {
    return {.id = core::Uuid::random(), .title = std::move(title), .due = due, .done = done};
}

// One line for each group, its title and then its members' titles, so a comparison covers the
// order of the groups and the order inside them.
std::vector<std::string> grouped(const helpers::SchoolPlan& plan) {
    std::vector<std::string> out;
    for (const auto& group : PlannerLists::dueGroups(plan, now, berlin())) {
        std::string line = content::L(group.title); // the group's name as shown
        for (const auto* member : group.members) line += " " + member->title;
        out.push_back(line);
    }
    return out;
}

TEST(PlannerLists, GroupsWorkByWhenItIsDue) {
    helpers::SchoolPlan plan;
    // The edges sit side by side: due exactly now is still Today, one second earlier is Overdue,
    // and 23:59:59 is Today while midnight is Tomorrow. Done work leaves the dated groups,
    // whatever its date, and is listed latest first where the others run earliest first.
    plan.assignments = {work("later", on(16)),           work("dueNow", now),
                        work("secondAgo", now.adding(-1)), work("morning", on(14, 8)),
                        work("tomorrowMidnight", on(15)), work("tomorrowNight", on(15, 23, 59)),
                        work("sameTimeA", on(20, 9)),     work("sameTimeB", on(20, 9)),
                        work("doneOld", on(1), true),     work("doneLater", on(30), true),
                        work("tonight", on(14, 23, 59, 59))};
    EXPECT_EQ(grouped(plan), (std::vector<std::string>{"Overdue morning secondAgo", "Today dueNow tonight",
                                                       "Tomorrow tomorrowMidnight tomorrowNight",
                                                       "Later later sameTimeA sameTimeB", "Done doneLater doneOld"}));

    helpers::SchoolPlan allDone;
    allDone.assignments = {work("a", on(1), true), work("b", on(2), true), work("c", on(2), true)};
    EXPECT_EQ(grouped(allDone), std::vector<std::string>{"Done b c a"}) << "only Done, latest first, ties kept";
    // A group without members is left out, so an empty plan gives no groups at all.
    EXPECT_TRUE(grouped({}).empty());
}

TEST(PlannerLists, CountsDownToExamsInCalendarDays) {
    const auto exam = [](core::Date at) { return helpers::SchoolPlan::Exam{.id = core::Uuid::random(), .at = at}; };
    // Days are calendar days, not spans of 24 hours: 00:01 on the 15th is under nine hours away
    // and counts as 1. danger holds for exams still ahead by up to three days, so the 17th has it
    // and the 18th does not. Counts go below zero for the past: 1 - 14 = -13.
    const struct {
        core::Date at;
        PlannerLists::Countdown countdown;
    } cases[] = {
        {on(14, 18), {.days = 0, .danger = true}},                 // later today
        {on(14, 9), {.days = 0, .past = true}},                    // started earlier today
        {now, {.days = 0}},                                        // starting now: neither
        {on(15, 0, 1), {.days = 1, .danger = true}},               // tomorrow
        {on(17, 23, 59), {.days = 3, .danger = true}},             // three days ahead, any time
        {on(18, 0, 1), {.days = 4}},                               // four days ahead
        {on(1), {.days = -13, .past = true}},                      // past
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlannerLists::countdown(exam(c.at), now, berlin()), c.countdown) << c.at.since(now);
}

TEST(PlannerLists, ListsExamsByStartKeepingThePlansOrderForTies) {
    // The order in the plan differs from the order by date, and the two exams on the 16th must
    // come out as they went in.
    helpers::SchoolPlan plan;
    plan.exams = {{.id = core::Uuid::random(), .title = "late", .at = on(20)},
                  {.id = core::Uuid::random(), .title = "past", .at = on(1)},
                  {.id = core::Uuid::random(), .title = "tieA", .at = on(16)},
                  {.id = core::Uuid::random(), .title = "tieB", .at = on(16)}};
    std::vector<std::string> titles;
    for (const auto* exam : PlannerLists::exams(plan)) titles.push_back(exam->title);
    EXPECT_EQ(titles, (std::vector<std::string>{"past", "tieA", "tieB", "late"}));
    EXPECT_EQ(plan.exams[0].title, "late") << "the plan keeps its own order";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
