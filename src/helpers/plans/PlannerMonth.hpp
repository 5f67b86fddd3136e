#pragma once

#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"
#include "helpers/plans/SchoolPlan.hpp"

#include <optional>
#include <vector>

namespace kobble::helpers {

// One month of the school plan as the planner's calendar shows it: the days from the first
// weekday of the user's week, each with how many class sessions, open assignments and exams fall
// on it. Made afresh at each look; keeps nothing.
struct PlannerMonth {
    struct Day {
        core::Date date; // 00:00, or the first existing time of the day
        int number = 0;  // 1 to 31
        int classes = 0;
        int due = 0; // open assignments only
        int exams = 0;
        bool operator==(const Day&) const = default;
    };

    // What is on one day: its class sessions by start, and the plan's assignments (done ones too)
    // and exams of that day in plan order.
    struct Agenda {
        std::vector<signals::CalendarEvent> sessions;
        std::vector<const SchoolPlan::Assignment*> assignments;
        std::vector<const SchoolPlan::Exam*> exams;
        bool empty() const { return sessions.empty() && assignments.empty() && exams.empty(); }
    };

    core::Date first;     // the first of the month
    int leadingBlanks = 0; // empty cells before the first, 0 to 6
    std::vector<Day> days;

    // The first of the month that holds `date`; the date itself when the calendar cannot form it.
    static core::Date monthOf(core::Date date, const core::Calendar& calendar);
    // The first of the month `months` months on (back when negative); none past the years 1 to 9999.
    static std::optional<core::Date> shifted(core::Date month, int months, const core::Calendar& calendar);
    // `firstWeekday` is the user's first day of the week, 1 Sunday ... 7 Saturday.
    static PlannerMonth of(const SchoolPlan& plan, core::Date month, int firstWeekday, const core::Calendar& calendar);
    static Agenda agenda(const SchoolPlan& plan, core::Date day, const core::Calendar& calendar);
};

} // namespace kobble::helpers
