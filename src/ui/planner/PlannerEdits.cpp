/*
 * Changes a plan handed in by reference and builds new records with their starting values. Nothing
 * here stores the plan, so the caller has to hand the changed copy back to the planner. The
 * current moment and the calendar come in as arguments, and a calendar step that yields no date
 * falls back to a date already at hand.
 */
#include "ui/planner/PlannerEdits.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/LocalDay.hpp"

#include <cmath>

namespace kobble::ui::PlannerEdits {

namespace {

constexpr int termMonths = 3;
constexpr int breakDays = 7;
constexpr int examDaysAhead = 7;
constexpr std::int64_t examMinutes = 60;

} // namespace

bool blank(std::string_view name) {
    return name.find_first_not_of(" \t") == std::string_view::npos;
}

void toggleDone(SchoolPlan& plan, const core::Uuid& id) {
    const auto found = std::ranges::find(plan.assignments, id, &SchoolPlan::Assignment::id);
    if (found != plan.assignments.end()) found->done = !found->done;
}

core::Date addingMonths(core::Date date, int months, const core::Calendar& calendar) {
    if (!helpers::LocalDay::countable(date)) return date;
    const helpers::LocalDay local = helpers::LocalDay::of(date, calendar);
    // Months are counted through from year 0 with January as 0, so the division carries into the
    // next year: November 2024 plus 3 is 2024 * 12 + 10 + 3 = 24301, which gives year 2025 and
    // month 2.
    const int index = local.year * 12 + (local.month - 1) + months;
    const int year = index / 12;
    const int month = index % 12 + 1;
    const double wall = calendar.localSeconds(date);
    // The seconds within the minute, fractions included: the date below is built at second 0 and
    // gets them added back.
    const double second = wall - std::floor(wall / 60) * 60;
    // From 31 January, one month on, this tries 31, 30 and 29 February before it settles on 28 in
    // a common year.
    for (int day = local.day; day >= 1; --day) {
        // The day must exist in that month: the last of it stands in for the 31st of a shorter one.
        if (!calendar.date(year, month, day)) continue;
        const auto made = calendar.date(year, month, day, local.minuteOfDay / 60, local.minuteOfDay % 60, 0);
        return made ? made->adding(second) : date;
    }
    return date;
}

void addTerm(SchoolPlan& plan, bool isBreak, core::Date now, const core::Calendar& calendar) {
    const core::Date end = isBreak ? calendar.addingDays(now, breakDays).value_or(now)
                                   : addingMonths(now, termMonths, calendar);
    plan.terms.push_back({.id = core::Uuid::random(), .start = now, .end = end, .isBreak = isBreak});
}

std::string unnamedTerm(bool isBreak) {
    return content::L(isBreak ? "Break" : "Term");
}

std::string termName(const SchoolPlan::Term& term) {
    return blank(term.name) ? unnamedTerm(term.isBreak) : term.name;
}

SchoolPlan::SchoolClass newClass() {
    return {.id = core::Uuid::random(), .color = "#4F7CFF", .weekdays = {2}, .start = "09:00", .end = "10:00"};
}

SchoolPlan::Assignment newAssignment(core::Date now, const core::Calendar& calendar) {
    const core::Date tomorrow = calendar.addingDays(now, 1).value_or(now);
    return {.id = core::Uuid::random(), .due = calendar.atTime(tomorrow, 9, 0, 0).value_or(tomorrow)};
}

SchoolPlan::Exam newExam(core::Date now, const core::Calendar& calendar) {
    return {.id = core::Uuid::random(),
            .at = calendar.addingDays(now, examDaysAhead).value_or(now),
            .minutes = examMinutes};
}

} // namespace kobble::ui::PlannerEdits
