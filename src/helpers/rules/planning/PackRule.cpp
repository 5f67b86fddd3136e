/*
 * Collects the classes whose local start date is tomorrow, orders them by start and tells their
 * number and the first one. It runs between the chosen time and 22:59 while the user is active,
 * and firedDay_ ends it for the day once an alert is given.
 */
#include "helpers/rules/planning/PackRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/options/LocalDay.hpp"
#include "helpers/rules/ContextQueries.hpp"
#include "helpers/rules/RuleNumbers.hpp"

#include <algorithm>

namespace kobble::helpers {

namespace {
constexpr int packUntil = 23 * 60 - 1; // 22:59
} // namespace

std::vector<HelperAlert> PackRule::evaluate(const HelperContext& context) {
    const std::string day = context.dayKey();
    const int minute = context.minuteOfDay();
    if (firedDay_ == day || minute < HelperOptions::parseTime(context.options.string("at")) || minute > packUntil ||
        !context.active(120))
        return {};
    const auto tomorrow = context.calendar.addingDays(context.now, 1);
    if (!tomorrow) return {};
    // Dates are compared as local day keys, so a class at 00:30 the night after tomorrow is not
    // counted.
    const std::string tomorrowKey = LocalDay::of(*tomorrow, context.calendar).key();
    std::vector<signals::CalendarEvent> lessons;
    for (auto& lesson : classes(context, "calendars"))
        if (LocalDay::of(lesson.start, context.calendar).key() == tomorrowKey) lessons.push_back(std::move(lesson));
    if (lessons.empty()) return {}; // look again later this evening
    // front() below relies on this order; classes with equal starts keep the order they came in.
    std::ranges::stable_sort(lessons, {}, &signals::CalendarEvent::start);
    // Set after the empty check, since setting it earlier would end the later looks.
    firedDay_ = day;

    const std::string count = digits(static_cast<long long>(lessons.size()));
    const auto& first = lessons.front();
    CardContent card = context.card({{"count", count}});
    card.title = content::L("Tomorrow: {count, plural, one {# class} other {# classes}}", {{"count", count}});
    card.body = content::L("First: {title} at {time}", {{"title", first.title}, {"time", context.time(first.start)}});
    // The place is added when the event has one; otherwise the line ends with the time.
    if (first.location) card.body += " \u00B7 " + *first.location;
    return {context.alert("pack-" + day, {}, {{"count", count}}, 3 * 3600.0, std::move(card))};
}

} // namespace kobble::helpers
