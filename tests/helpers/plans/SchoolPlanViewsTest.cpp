/*
 * Checks the events a school plan gives to calendar views: class sessions over a span of days,
 * exams and open assignments. Sessions depend on a class's weekdays, on its start and end texts
 * and on whether the day is in session under the plan's terms and breaks. Spans, terms and breaks
 * are widened to whole local days, so the hours in their bounds do not matter.
 */
#include "helpers/plans/SchoolPlan.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

// The calendar that defines the local days in these tests, built once and shared.
const core::Calendar& zone() {
    static const core::Calendar calendar = core::Calendar::inTimeZone("Europe/Berlin").value();
    return calendar;
}

// December 2026 in Berlin: the 14th is a Monday.
core::Date on(int day, int hour = 0, int minute = 0) {
    return zone().date(2026, 12, day, hour, minute).value();
}

// Weekdays count from 1 for Sunday, so 2 is a Monday and 4 a Wednesday.
SchoolPlan::SchoolClass lesson(std::string name, std::vector<std::int64_t> weekdays, std::string start, std::string end) {
    return {.id = core::Uuid::random(), .name = std::move(name), .weekdays = std::move(weekdays),
            .start = std::move(start), .end = std::move(end)};
}

// Writes each start as minutes since midnight on Monday the 14th: 540 is Monday 09:00, and 3420 is
// 2 * 1440 + 540, Wednesday 09:00.
std::vector<std::string> titlesAndStarts(const std::vector<signals::CalendarEvent>& events) {
    std::vector<std::string> out;
    for (const auto& e : events)
        out.push_back(e.title + "@" + std::to_string(int(e.start.since(on(14)) / 60)));
    return out;
}

TEST(SchoolPlanViews, MakesOneSessionPerClassAndDayOfEveryWholeDay) {
    SchoolPlan plan;
    // Art ends before it starts, and both of Odd's times are unreadable and count as midnight, so
    // it starts at 1440, Tuesday 00:00. Neither has a usable length, and both get the five-minute
    // minimum.
    plan.classes = {lesson("Bio", {2, 4}, "09:00", "10:00"), lesson("Art", {2}, "09:00", "08:00"),
                    lesson("Sun", {1}, "16:00", "16:00"), lesson("Odd", {3}, "9", "bad")};
    plan.classes[0].room = "B2";
    // From Monday 20:00 to Wednesday 08:00: both whole days count.
    const auto sessions = plan.sessions(on(14, 20), on(16, 8), zone());
    // Monday's 09:00 classes come before the span's 20:00 start, and Wednesday's comes after its
    // 08:00 end, yet they are included. Sessions run day by day, and Bio and Art, which start
    // together, keep the plan's order.
    EXPECT_EQ(titlesAndStarts(sessions),
              (std::vector<std::string>{"Bio@540", "Art@540", "Odd@1440", "Bio@3420"}));
    EXPECT_EQ(sessions[0].end.since(sessions[0].start), 3600);
    EXPECT_EQ(sessions[1].end.since(sessions[1].start), 300) << "an end before the start gives five minutes";
    EXPECT_EQ(sessions[2].end.since(sessions[2].start), 300);
    // Built from the class id and the local day, so the two Bio sessions differ while repeated
    // calls agree.
    EXPECT_EQ(sessions[0].id, "class-" + plan.classes[0].id.text() + "-2026-12-14");
    EXPECT_EQ(sessions[0].location, "B2");
    EXPECT_EQ(sessions[1].location, std::nullopt);
    EXPECT_EQ(sessions[0].calendarID, SchoolPlan::classCalendar);
    EXPECT_EQ(plan.sessions(on(14, 20), on(16, 8), zone()), sessions) << "the same ids at every call";
    // A span that ends on a day before it starts gives no sessions instead of being swapped.
    EXPECT_TRUE(plan.sessions(on(16), on(15), zone()).empty());
    // The class was over at 16:05, hours before this span begins, but the whole Sunday counts: 6 *
    // 1440 + 960 = 9600.
    EXPECT_EQ(titlesAndStarts(plan.sessions(on(20, 20), on(20, 21), zone())), std::vector<std::string>{"Sun@9600"});
}

TEST(SchoolPlanViews, BreaksWinOverTermsAndNoTermsMeansEveryDay) {
    SchoolPlan plan;
    plan.terms = {{.id = core::Uuid::random(), .name = "Holiday", .start = on(21, 12), .end = on(25, 7), .isBreak = true}};
    // The break starts at noon on the 21st and ends at 07:00 on the 25th. The 25th is asked about
    // at 12:00, after that end, and is still blocked.
    const struct {
        int day;
        bool inSession;
    } onlyBreak[] = {{20, true}, {21, false}, {25, false}, {26, true}};
    for (const auto& c : onlyBreak) EXPECT_EQ(plan.inSession(on(c.day, 12), zone()), c.inSession) << c.day;

    // With a term in the plan, days outside it stop being in session. The 19th lies in neither
    // term nor break and turns false, though the break alone would have left it open.
    plan.terms.push_back({.id = core::Uuid::random(), .name = "Autumn", .start = on(1), .end = on(18, 9)});
    const struct {
        int day;
        bool inSession;
    } withTerm[] = {{1, true}, {18, true}, {19, false}, {22, false}};
    for (const auto& c : withTerm) EXPECT_EQ(plan.inSession(on(c.day, 23), zone()), c.inSession) << c.day;
}

TEST(SchoolPlanViews, ExamsAndOpenAssignmentsKeepThePlansOrder) {
    SchoolPlan plan;
    plan.classes = {lesson("Biology", {2}, "09:00", "10:00")};
    // Final stands before a quiz held two weeks earlier, so sorting by date would show up, and the
    // past quiz must still be listed.
    plan.exams = {{.id = core::Uuid::random(), .title = "Final", .at = on(14, 9), .minutes = 90, .room = "Hall"},
                  {.id = core::Uuid::random(), .title = "Old quiz", .at = on(1, 9), .minutes = 0, .room = ""}};
    const auto exams = plan.examEvents();
    ASSERT_EQ(exams.size(), 2U);
    EXPECT_EQ(exams[0].end, on(14, 10, 30));
    EXPECT_EQ(exams[0].id, "exam-" + plan.exams[0].id.text());
    EXPECT_EQ(exams[0].location, "Hall");
    EXPECT_EQ(exams[1].calendarID, SchoolPlan::examCalendar);

    // The finished item is left out. Lab gets its class name as a prefix, while Orphan refers to
    // an id that no class has and keeps its bare title.
    plan.assignments = {{.id = core::Uuid::random(), .title = "Lab", .classID = plan.classes[0].id, .due = on(15)},
                        {.id = core::Uuid::random(), .title = "Done", .due = on(15), .done = true},
                        {.id = core::Uuid::random(), .title = "Orphan", .classID = core::Uuid::random(), .due = on(16)}};
    const auto due = plan.dueItems();
    ASSERT_EQ(due.size(), 2U);
    EXPECT_EQ(due[0].title, "Biology: Lab");
    EXPECT_EQ(due[1].title, "Orphan");
    EXPECT_EQ(due[0].id, "assignment-" + plan.assignments[0].id.text());
    EXPECT_EQ(due[0].listID, SchoolPlan::dueList);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
