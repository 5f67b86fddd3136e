// A stored school plan, read as the planner reads it: its class times through `SchoolPlanTime`,
// its month around a fixed day in the planner's calendar grid and each of that month's days.

#include "FuzzCheck.hpp"

#include "helpers/plans/PlannerMonth.hpp"
#include "helpers/plans/SchoolPlan.hpp"
#include "helpers/plans/SchoolPlanTime.hpp"

#include <algorithm>
#include <ranges>

namespace {

using kobble::fuzz::require;
using kobble::helpers::PlannerMonth;
using kobble::helpers::SchoolPlan;
namespace SchoolPlanTime = kobble::helpers::SchoolPlanTime;

// Reads the text twice, once to minutes and once to a date on the day of `now` that is written out
// again, so the two readings can be compared. Text whose minutes fall outside 0 to 1439 must still
// be written in the stored form, but its value isn't compared.
void readTime(const std::string& text, kobble::core::Date now, const kobble::core::Calendar& calendar) {
    const std::int64_t minutes = SchoolPlanTime::minutes(text);
    const std::string written = SchoolPlanTime::string(SchoolPlanTime::date(text, now, calendar), calendar);
    require(written.size() == 5 && written[2] == ':', "a written time has the stored form");
    // December has no daylight-saving change, so a time of the day comes back as it was read.
    if (minutes >= 0 && minutes < 24 * 60) require(SchoolPlanTime::minutes(written) == minutes, "a time comes back");
}

// Checks the grid's counts in two ways: day by day against the agenda of the same date, and summed
// over the month against the whole plan.
void readMonth(const SchoolPlan& plan, kobble::core::Date month, int firstWeekday,
               const kobble::core::Calendar& calendar) {
    const PlannerMonth grid = PlannerMonth::of(plan, month, firstWeekday, calendar);
    require(grid.leadingBlanks >= 0 && grid.leadingBlanks < 7, "fewer than a week of blanks");
    require(grid.days.size() >= 28 && grid.days.size() <= 31, "a month has 28 to 31 days");
    int due = 0;
    int exams = 0;
    for (std::size_t i = 0; i < grid.days.size(); ++i) {
        const auto& day = grid.days[i];
        require(day.number == int(i) + 1, "days are numbered from 1");
        require(day.classes >= 0 && day.due >= 0 && day.exams >= 0, "counts are not negative");
        const auto agenda = PlannerMonth::agenda(plan, day.date, calendar);
        // The agenda may also list finished assignments, so only the open ones are counted against
        // `due`; exams have no such filter and are compared by the length of their list.
        require(std::ranges::count_if(agenda.assignments, [](const auto* a) { return !a->done; }) == day.due,
                "the day lists the open work it counts");
        require(std::ssize(agenda.exams) == day.exams, "the day lists the exams it counts");
        due += day.due;
        exams += day.exams;
    }
    // The plan may hold work outside this month, so the sum may be smaller but never larger. With
    // two open assignments, a sum of 1 passes, while 3 would mean that one was counted on more
    // than one day.
    require(due <= std::ranges::count(plan.assignments, false, &SchoolPlan::Assignment::done), "no work counted twice");
    require(exams <= std::ssize(plan.exams), "no exam counted twice");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto plan = kobble::core::decodeText<SchoolPlan>(kobble::fuzz::textOf(data, size));
    if (!plan) return 0;
    static const auto calendar = kobble::core::Calendar::inTimeZone("Europe/Berlin").value();
    // A fixed moment instead of the current time, so an input gives the same result on every run.
    const auto now = kobble::core::Date::fromSeconds(1797595200); // 2026-12-18 12:00 in Berlin
    for (const auto& schoolClass : plan->classes) {
        readTime(schoolClass.start, now, calendar);
        readTime(schoolClass.end, now, calendar);
    }
    const auto month = PlannerMonth::monthOf(now, calendar);
    // The same month is laid out with two different first weekdays, which changes the leading
    // blanks but must leave the days and their counts valid.
    readMonth(*plan, month, 1, calendar);
    readMonth(*plan, month, 2, calendar);
    // From December this steps into January, so the grid is also tried across a change of year;
    // when no shifted month comes back, the step is left out.
    if (const auto next = PlannerMonth::shifted(month, 1, calendar)) readMonth(*plan, *next, 2, calendar);
    return 0;
}
