/*
 * Sums up seven days starting with today: the number of meetings, the weekday holding the most of
 * them and the reminders due. Meetings are counted and grouped in one pass, and the alert is built
 * from those totals. It speaks even when the week is empty, and firedDay_ limits it to one alert
 * on the chosen day.
 */
#include "helpers/rules/planning/WeekAheadRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/ContextQueries.hpp"
#include "helpers/rules/RuleNumbers.hpp"

#include <algorithm>
#include <map>

namespace kobble::helpers {

namespace {
constexpr int weekUntil = 14 * 60 - 1; // 13:59
constexpr double weekLength = 7 * 86400.0;
} // namespace

std::vector<HelperAlert> WeekAheadRule::evaluate(const HelperContext& context) {
    const std::string day = context.dayKey();
    const int minute = context.minuteOfDay();
    if (firedDay_ == day || context.weekdayShort() != context.options.string("day") ||
        minute < HelperOptions::parseTime(context.options.string("at")) || minute > weekUntil || !context.active(120))
        return {};
    // Nothing below can refuse any more, so the day is marked here.
    firedDay_ = day;
    // Counting from the start of the day includes meetings that are already over this morning.
    const core::Date weekStart = context.calendar.startOfDay(context.now);
    const core::Date weekEnd = weekStart.adding(weekLength);

    // Meetings grouped by weekday; each group remembers its first meeting's start for the name.
    std::map<int, std::pair<int, core::Date>> byWeekday;
    int count = 0;
    for (const auto& event : meetings(context, "calendars", true)) {
        if (event.start < weekStart || event.start >= weekEnd) continue;
        ++count;
        // The count of 0 and the start are stored when the weekday is new; for a known one
        // try_emplace changes nothing and returns the existing group. The next line then counts
        // the meeting in both cases.
        auto [group, added] = byWeekday.try_emplace(context.calendar.weekday(event.start), 0, event.start);
        ++group->second.first;
    }
    // Unlike the meetings, reminders count from now on, so overdue ones are left out.
    const auto due = std::ranges::count_if(context.snapshot.reminders,
                                           [&](const auto& r) { return r.due >= context.now && r.due < weekEnd; });

    const std::string total = digits(count);
    CardContent card = context.card({{"count", total}});
    card.title = content::L("This week: {count, plural, one {# meeting} other {# meetings}}", {{"count", total}});
    std::vector<std::string> lines;
    // On a tie the first group wins, and the map is ordered by weekday number: with three meetings
    // each on weekdays 2 and 4, weekday 2 is named.
    const auto busiest = std::ranges::max_element(byWeekday, {}, [](const auto& g) { return g.second.first; });
    // The end test guards an empty map. A busiest day with a single meeting says nothing useful
    // and is left out.
    if (busiest != byWeekday.end() && busiest->second.first >= 2)
        lines.push_back(content::L("Busiest: {day} ({count})", {{"day", context.weekdayName(busiest->second.second)},
                                                                {"count", digits(busiest->second.first)}}));
    if (due > 0)
        lines.push_back(content::L("{count, plural, one {# reminder due} other {# reminders due}}",
                                   {{"count", digits(static_cast<long long>(due))}}));
    // There are at most two lines, so these three cases cover everything.
    card.body = lines.empty() ? content::L("A light week. Nice.")
                              : lines.size() == 1 ? lines[0] : lines[0] + " \u00B7 " + lines[1];
    return {context.alert("week-" + day, {}, {{"count", total}}, 4 * 3600.0, std::move(card))};
}

} // namespace kobble::helpers
