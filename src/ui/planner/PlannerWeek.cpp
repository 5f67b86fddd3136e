#include "ui/planner/PlannerWeek.hpp"

#include "helpers/plans/SchoolPlanTime.hpp"

#include <algorithm>

namespace kobble::ui {

namespace {

constexpr std::int64_t dayStart = 0;
constexpr std::int64_t dayEnd = 24 * 60;
constexpr std::int64_t latestStart = 8 * 60;
constexpr std::int64_t earliestEnd = 16 * 60;
constexpr double blockInset = 3;

std::int64_t inDay(std::int64_t minutes) { return std::clamp(minutes, dayStart, dayEnd); }

} // namespace

PlannerWeek PlannerWeek::of(const std::vector<helpers::SchoolPlan::SchoolClass>& classes, int firstWeekday) {
    PlannerWeek week;
    const int first = ((firstWeekday - 1) % 7 + 7) % 7 + 1;
    for (int i = 0; i < 7; ++i) week.days[std::size_t(i)] = (i + first - 1) % 7 + 1;

    if (!classes.empty()) {
        std::int64_t earliest = dayEnd;
        std::int64_t latest = dayStart;
        for (const auto& schoolClass : classes) {
            earliest = std::min(earliest, inDay(helpers::SchoolPlanTime::minutes(schoolClass.start)));
            latest = std::max(latest, inDay(helpers::SchoolPlanTime::minutes(schoolClass.end)));
        }
        week.gridStart = std::min(latestStart, earliest / 60 * 60);
        week.gridEnd = std::max(earliestEnd, (latest + 59) / 60 * 60);
    }
    for (std::int64_t hour = week.gridStart; hour <= week.gridEnd; hour += 60) week.hours.push_back(hour);

    for (int column = 0; column < 7; ++column)
        for (const auto& schoolClass : classes) {
            if (std::ranges::find(schoolClass.weekdays, week.days[std::size_t(column)]) == schoolClass.weekdays.end())
                continue;
            const std::int64_t start = std::clamp(inDay(helpers::SchoolPlanTime::minutes(schoolClass.start)),
                                                  week.gridStart, week.gridEnd);
            const std::int64_t end = std::clamp(inDay(helpers::SchoolPlanTime::minutes(schoolClass.end)),
                                                week.gridStart, week.gridEnd);
            week.blocks.push_back({.schoolClass = &schoolClass, .column = column, .start = start, .end = end});
        }
    return week;
}

double PlannerWeek::y(std::int64_t minutes, double height) const {
    const double perMinute = (height - header) / double(gridEnd - gridStart);
    return header + double(minutes - gridStart) * perMinute;
}

PlannerWeek::Rect PlannerWeek::place(const Block& block, double width, double height) const {
    const double column = (width - gutter) / 7;
    const double perMinute = (height - header) / double(gridEnd - gridStart);
    return {.x = gutter + block.column * column + blockInset,
            .y = y(block.start, height),
            .width = column - 2 * blockInset,
            .height = std::max(shortestBlock, double(block.end - block.start) * perMinute)};
}

} // namespace kobble::ui
