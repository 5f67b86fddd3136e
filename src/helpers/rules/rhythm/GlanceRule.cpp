/*
 * Builds a short line for the start of an hour out of up to three findings: the next meeting, what
 * falls due and the chance of rain. The two helpers each return a line or nothing, and evaluate
 * joins the first two it gets. firedHour_ holds day and hour, so each hour is handled once.
 */
#include "helpers/rules/rhythm/GlanceRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/ContextQueries.hpp"
#include "helpers/rules/RuleNumbers.hpp"

namespace kobble::helpers {

namespace {

constexpr double glanceAhead = 7200;
constexpr int glanceMinutes = 5; // into the hour

std::optional<std::string> nextMeetingLine(const HelperContext& context, core::Date until) {
    const auto coming = meetings(context, "calendars", true);
    const signals::CalendarEvent* next = nullptr;
    // The list need not be in order, so the earliest start is searched for. A meeting starting
    // right now is left out, one starting exactly at the limit is in.
    for (const auto& event : coming)
        if (event.start > context.now && event.start <= until && (next == nullptr || event.start < next->start))
            next = &event;
    if (next == nullptr) return std::nullopt;
    return content::L("{title} at {time}", {{"title", next->title}, {"time", context.time(next->start)}});
}

std::optional<std::string> dueLine(const HelperContext& context, core::Date until) {
    std::vector<std::string> due;
    for (const auto& reminder : context.snapshot.reminders)
        if (reminder.due > context.now && reminder.due <= until) due.push_back(reminder.title);
    // Quick reminders follow those of the snapshot, so the title shown is the first one collected,
    // not necessarily the first to fall due. Three due items read as the first title and "+2".
    for (const auto& quick : context.state.reminders)
        if (quick.dueAt > context.now && quick.dueAt <= until) due.push_back(quick.text);
    if (due.empty()) return std::nullopt;
    if (due.size() == 1) return content::L("{first} due", {{"first", due[0]}});
    return content::L("{first} +{more} due", {{"first", due[0]}, {"more", digits(static_cast<long long>(due.size() - 1))}});
}

} // namespace

std::vector<HelperAlert> GlanceRule::evaluate(const HelperContext& context) {
    const int minute = context.minuteOfDay();
    const int hour = minute / 60;
    // 10:04 is minute 604, which leaves 4 and passes; 10:05 leaves 5 and does not.
    if (minute % 60 >= glanceMinutes) return {};
    const std::string hourKey = context.dayKey() + "-" + digits(hour);
    if (firedHour_ == hourKey || !context.active(60)) return {};
    // Hour 18 is still allowed, so the last working glance comes between 18:00 and 18:04.
    if (context.options.string("hours").starts_with("Work") && (hour < 9 || hour > 18)) return {};
    // Marked before the findings are gathered, so an hour with nothing to say is also spent and
    // not looked at again.
    firedHour_ = hourKey;

    const core::Date until = context.now.adding(glanceAhead);
    std::vector<std::string> lines;
    if (auto line = nextMeetingLine(context, until)) lines.push_back(std::move(*line));
    if (auto line = dueLine(context, until)) lines.push_back(std::move(*line));
    if (context.snapshot.weather && context.snapshot.weather->rainChanceNext3h >= 0.5)
        lines.push_back(content::L("rain likely soon"));
    if (lines.empty() && context.options.boolean("onlyWhenSomething")) return {};

    // At 10:03 the alert still shows 10:00; the present time stands in when the calendar has no
    // such moment.
    const auto onTheHour = context.calendar.atTime(context.now, hour, 0, 0);
    std::string next = lines.empty() ? content::L("Nothing in the next 2 hours") : lines[0];
    // The order of gathering is the priority: with a meeting and something due, rain is not
    // mentioned.
    if (lines.size() > 1) next += " \u00B7 " + lines[1];
    return {context.alert("glance-" + hourKey, Urgency::low,
                          {{"time", context.time(onTheHour.value_or(context.now))}, {"next", std::move(next)}}, 900)};
}

} // namespace kobble::helpers
