/*
 * Checks the two halves of the week planner's arithmetic: PlannerWeek::of turns classes and a
 * first weekday into a whole-hour grid, seven day columns and blocks, and place and y turn those
 * into points for a given window size. Blocks refer to the caller's classes by pointer, so the
 * vector has to outlive the week wherever its blocks are read.
 */
#include "ui/planner/PlannerWeek.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using SchoolClass = helpers::SchoolPlan::SchoolClass;

// Weekday 2 is Monday and 1 is Sunday, so a lesson with no weekdays given falls on Monday.
SchoolClass lesson(std::string start, std::string end, std::vector<std::int64_t> weekdays = {2}) {
    return {.id = core::Uuid::random(), .name = "Class", .weekdays = std::move(weekdays), .start = std::move(start),
            .end = std::move(end)};
}

TEST(PlannerWeek, SpansEightToFourAtLeastAndWholeHoursAroundTheClasses) {
    // Start and end are minutes after midnight. 07:30 is 450 and rounds down to 420; 16:01 is 961
    // and rounds up to 1020. The very long hour, times 60 plus 7, comes to exactly the largest
    // 64-bit integer, so adding anything to round it up before limiting it to the day would
    // overflow.
    const struct {
        std::vector<SchoolClass> classes;
        std::int64_t start, end;
    } cases[] = {
        {{}, 480, 960},
        {{lesson("07:30", "08:15")}, 420, 960},
        {{lesson("08:00", "09:00"), lesson("10:00", "11:00")}, 480, 960},
        {{lesson("09:00", "16:01")}, 480, 1020},
        {{lesson("09:00", "17:00")}, 480, 1020},
        {{lesson("09:00", "15:00")}, 480, 960},
        {{lesson("22:00", "23:30")}, 480, 1440},
        // Unreadable times count as midnight.
        {{lesson("bad", "09:00")}, 0, 960},
        // Times outside the day, which a stored plan may hold, stay at its edges.
        {{lesson("-1:30", "99:99")}, 0, 1440},
        {{lesson("09:00", "153722867280912930:7")}, 480, 1440},
        // A class on no real weekday shows nowhere but still spans the grid.
        {{lesson("06:10", "09:00", {0, 9})}, 360, 960},
    };
    for (const auto& c : cases) {
        const auto week = PlannerWeek::of(c.classes, 2);
        EXPECT_EQ(week.gridStart, c.start) << c.classes.size();
        EXPECT_EQ(week.gridEnd, c.end);
        // Both edges have an hour line: 480 to 960 gives 480 / 60 + 1 = 9. Stopping here on a
        // mismatch keeps front and back off an empty list.
        ASSERT_EQ(std::int64_t(week.hours.size()), (c.end - c.start) / 60 + 1);
        EXPECT_EQ(week.hours.front(), c.start);
        EXPECT_EQ(week.hours.back(), c.end);
    }
}

TEST(PlannerWeek, ColumnsStartOnTheUsersFirstWeekday) {
    EXPECT_EQ(PlannerWeek::of({}, 1).days, (std::array<int, 7>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(PlannerWeek::of({}, 2).days, (std::array<int, 7>{2, 3, 4, 5, 6, 7, 1}));
    EXPECT_EQ(PlannerWeek::of({}, 7).days, (std::array<int, 7>{7, 1, 2, 3, 4, 5, 6}));
}

TEST(PlannerWeek, AClassIsABlockInEachOfItsDaysColumnsInPlanOrder) {
    // With Monday first, weekday 4 is column 2 and Sunday wraps round to column 6. Weekdays 0 and
    // 9 make no block. Blocks are sorted by column, then by place in the plan.
    const std::vector<SchoolClass> classes{lesson("09:00", "10:00", {4, 2}), lesson("09:00", "09:10", {2}),
                                           lesson("12:00", "11:00", {1, 0, 9})};
    const auto week = PlannerWeek::of(classes, 2);
    std::vector<std::pair<int, const SchoolClass*>> placed;
    for (const auto& block : week.blocks) placed.emplace_back(block.column, block.schoolClass);
    EXPECT_EQ(placed, (std::vector<std::pair<int, const SchoolClass*>>{
                          {0, &classes[0]}, {0, &classes[1]}, {2, &classes[0]}, {6, &classes[2]}}))
        << "Monday's two overlap, the later in the plan on top; Sunday is the last column";

    // The size the window opens with leaves a grid of about 750 by 420 points.
    constexpr double width = 44 + 7 * 100;
    // 480 points for the 480 minutes from 08:00 to 16:00 make one point a minute. 09:00 is then at
    // 24 + 60 = 84, and Monday's block starts at 44 + 3 with 3 points free on either side.
    constexpr double height = 24 + 480;
    EXPECT_EQ(week.place(week.blocks[0], width, height), (PlannerWeek::Rect{47, 84, 94, 60}));
    // At this height ten minutes would be (420 - 24) / 480 * 10 = 8.25 points, so the minimum
    // height takes over.
    EXPECT_EQ(week.place(week.blocks[1], width, 420).height, 18) << "a ten-minute class is drawn 18 points high";
    EXPECT_EQ(week.place(week.blocks[3], width, height), (PlannerWeek::Rect{647, 264, 94, 18}))
        << "an end before the start";
    EXPECT_EQ(week.y(week.gridEnd, height), height);
    EXPECT_EQ(week.y(week.gridStart, height), PlannerWeek::header);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
