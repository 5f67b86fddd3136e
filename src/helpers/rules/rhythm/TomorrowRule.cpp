/*
 * Previews the next calendar day in the evening: the number of meetings, the start of the first
 * and the number of reminders due. One local date test, onTomorrow, is applied to meetings and
 * both reminder lists, so they agree on where the day begins and ends. firedDay_ is set when an
 * alert is certain and blocks further ones that day.
 */
#include "helpers/rules/rhythm/TomorrowRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/options/LocalDay.hpp"
#include "helpers/rules/ContextQueries.hpp"
#include "helpers/rules/RuleNumbers.hpp"

#include <algorithm>

namespace kobble::helpers {

namespace {
constexpr int previewUntil = 23 * 60 - 1; // 22:59
} // namespace

std::vector<HelperAlert> TomorrowRule::evaluate(const HelperContext& context) {
    const std::string day = context.dayKey();
    const int minute = context.minuteOfDay();
    // The cheap checks come first, so outside the evening hours the calendar is not read. 22:59
    // itself still passes.
    if (firedDay_ == day || minute < HelperOptions::parseTime(context.options.string("at")) || minute > previewUntil ||
        !context.active(120))
        return {};
    const auto days = context.options.list("days");
    if (std::ranges::find(days, context.weekdayShort()) == days.end()) return {};
    const auto tomorrow = context.calendar.addingDays(context.now, 1);
    if (!tomorrow) return {};
    const std::string tomorrowKey = LocalDay::of(*tomorrow, context.calendar).key();
    const auto onTomorrow = [&](core::Date date) { return LocalDay::of(date, context.calendar).key() == tomorrowKey; };

    std::vector<signals::CalendarEvent> meetingsTomorrow;
    // meetings() returns its own list here, so the matching events can be moved out of it.
    for (auto& event : meetings(context, "calendars", true))
        if (onTomorrow(event.start)) meetingsTomorrow.push_back(std::move(event));
    // The body takes the first element as the earliest meeting, which holds because of this sort.
    std::ranges::stable_sort(meetingsTomorrow, {}, &signals::CalendarEvent::start);
    // Reminders of the snapshot and those kept in the state are added up: two and one give "3
    // reminders due".
    const auto due = std::ranges::count_if(context.snapshot.reminders, [&](const auto& r) { return onTomorrow(r.due); }) +
                     std::ranges::count_if(context.state.reminders, [&](const auto& r) { return onTomorrow(r.dueAt); });
    // This leaves the day unmarked, so a meeting added later in the evening can still bring the
    // preview.
    if (meetingsTomorrow.empty() && due == 0 && context.options.boolean("skipEmpty")) return {};
    firedDay_ = day;

    const std::string count = digits(static_cast<long long>(meetingsTomorrow.size()));
    CardContent card = context.card({{"count", count}});
    // Looks at the meetings alone, so a day with reminders can have the clear title and a body
    // that tells what is due.
    card.title = meetingsTomorrow.empty()
                     ? content::L("Tomorrow is clear")
                     : content::L("Tomorrow: {count, plural, one {# meeting} other {# meetings}}", {{"count", count}});
    std::vector<std::string> lines;
    if (!meetingsTomorrow.empty())
        lines.push_back(content::L("First at {time}", {{"time", context.time(meetingsTomorrow[0].start)}}));
    if (due > 0)
        lines.push_back(content::L("{count, plural, one {# reminder due} other {# reminders due}}",
                                   {{"count", digits(static_cast<long long>(due))}}));
    // The closing text for an empty day is reached when the user has not asked to skip such days.
    card.body = lines.empty() ? content::L("Nothing scheduled. Enjoy it.")
                              : lines.size() == 1 ? lines[0] : lines[0] + " \u00B7 " + lines[1];
    return {context.alert("tomorrow-" + day, {}, {{"count", count}}, 3 * 3600.0, std::move(card))};
}

} // namespace kobble::helpers
