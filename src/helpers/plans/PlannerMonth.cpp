/*
 * Lays a school plan out as one month's grid and as one day's agenda. `of` builds the list of days
 * first, then counts sessions, open assignments and exams into the day that holds them, so the
 * list must be complete and in date order before counting starts. The month passed in should be a
 * first of the month, such as `shifted` gives, because the blanks and the counted range both start
 * from it.
 */
#include "helpers/plans/PlannerMonth.hpp"

#include "helpers/options/LocalDay.hpp"

#include <algorithm>

namespace kobble::helpers {

namespace {

constexpr int firstYear = 1;
constexpr int lastYear = 9999;

bool sameDay(core::Date a, core::Date b, const core::Calendar& calendar) {
    return calendar.startOfDay(a) == calendar.startOfDay(b);
}

// The index of the day whose span holds `date`, among days sorted by date and ending at `end`.
std::optional<std::size_t> dayHolding(const std::vector<PlannerMonth::Day>& days, core::Date end, core::Date date) {
    // A day lasts until the next one starts, so days of 23 or 25 hours need no special care.
    // `upper_bound` gives the first day starting after `date`, and the check on the front ensures
    // one precedes it.
    if (days.empty() || date < days.front().date || date >= end) return std::nullopt;
    const auto after = std::ranges::upper_bound(days, date, {}, &PlannerMonth::Day::date);
    return std::size_t(after - days.begin()) - 1;
}

} // namespace

core::Date PlannerMonth::monthOf(core::Date date, const core::Calendar& calendar) {
    if (!LocalDay::countable(date)) return date;
    const LocalDay local = LocalDay::of(date, calendar);
    return calendar.date(local.year, local.month, 1).value_or(date);
}

std::optional<core::Date> PlannerMonth::shifted(core::Date month, int months, const core::Calendar& calendar) {
    if (!LocalDay::countable(month)) return std::nullopt;
    const LocalDay local = LocalDay::of(month, calendar);
    // Months are numbered in one run, so years carry by themselves: December 2024 plus 1 is 24299
    // + 1 = 24300, which is year 2025, remainder 0, January.
    const long long index = (long long)local.year * 12 + (local.month - 1) + months;
    const long long year = index / 12;
    if (index < 0 || year < firstYear || year > lastYear) return std::nullopt;
    return calendar.date(int(year), int(index % 12) + 1, 1);
}

PlannerMonth PlannerMonth::of(const SchoolPlan& plan, core::Date month, int firstWeekday,
                              const core::Calendar& calendar) {
    PlannerMonth made{.first = month};
    const core::Date end = shifted(month, 1, calendar).value_or(month);
    if (!LocalDay::countable(month)) return made;
    const LocalDay local = LocalDay::of(month, calendar);
    for (int number = 1; number <= 31; ++number) {
        const auto date = calendar.date(local.year, local.month, number);
        // The calendar decides the month's length: the first number it can form no date for ends
        // the list.
        if (!date) break;
        made.days.push_back({.date = *date, .number = number});
    }
    // Wraps any number into 1 to 7, so 0 becomes 7 and 8 becomes 1.
    const int first = ((firstWeekday - 1) % 7 + 7) % 7 + 1;
    // With Monday (2) first, a month starting on Sunday (1) gets (1 - 2 + 7) % 7 = 6 blanks.
    made.leadingBlanks = (calendar.weekday(month) - first + 7) % 7;

    // `sessions` takes in the whole day of `end`, which is already next month; `dayHolding` drops
    // those.
    for (const auto& session : plan.sessions(month, end, calendar))
        if (const auto day = dayHolding(made.days, end, session.start)) ++made.days[*day].classes;
    for (const auto& assignment : plan.assignments)
        if (const auto day = dayHolding(made.days, end, assignment.due); day && !assignment.done) ++made.days[*day].due;
    for (const auto& exam : plan.exams)
        if (const auto day = dayHolding(made.days, end, exam.at)) ++made.days[*day].exams;
    return made;
}

// The agenda points into `plan`, so it is valid only while the plan lives and its lists stay
// unchanged.
PlannerMonth::Agenda PlannerMonth::agenda(const SchoolPlan& plan, core::Date day, const core::Calendar& calendar) {
    Agenda made{.sessions = plan.sessions(day, day, calendar)};
    for (const auto& assignment : plan.assignments)
        if (sameDay(assignment.due, day, calendar)) made.assignments.push_back(&assignment);
    for (const auto& exam : plan.exams)
        if (sameDay(exam.at, day, calendar)) made.exams.push_back(&exam);
    return made;
}

} // namespace kobble::helpers
