#pragma once

#include "helpers/plans/SchoolPlan.hpp"

#include <array>
#include <cstdint>
#include <vector>

namespace kobble::ui {

// The timetable: one repeating school week of seven day columns from the user's first weekday,
// hours running down from 08:00 at the latest to 16:00 at the earliest, each class a block in
// the column of every weekday it takes place on. Terms are not its business. Times outside the
// day, which a stored plan may hold, are drawn at its edges.
struct PlannerWeek {
    static constexpr double gutter = 44;      // points, the hour labels
    static constexpr double header = 24;      // points, the day names
    static constexpr double shortestBlock = 18; // points

    struct Block {
        const helpers::SchoolPlan::SchoolClass* schoolClass = nullptr;
        int column = 0; // 0 to 6
        std::int64_t start = 0; // minutes, inside the grid
        std::int64_t end = 0;
    };
    struct Rect {
        double x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Rect&) const = default;
    };

    std::int64_t gridStart = 480;
    std::int64_t gridEnd = 960;
    std::vector<std::int64_t> hours; // gridStart, +60, ... gridEnd
    std::array<int, 7> days{};       // weekday numbers, 1 Sunday ... 7 Saturday, in column order
    std::vector<Block> blocks;       // by column, then in plan order: later ones lie on top

    // `firstWeekday` is the user's first day of the week, 1 Sunday ... 7 Saturday.
    static PlannerWeek of(const std::vector<helpers::SchoolPlan::SchoolClass>& classes, int firstWeekday);

    // Where a time lies on a grid `height` points high.
    double y(std::int64_t minutes, double height) const;
    // A block's place on a grid of that size: 3 points clear of each side of its column, at least
    // 18 points high.
    Rect place(const Block& block, double width, double height) const;
};

} // namespace kobble::ui
