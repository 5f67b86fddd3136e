/*
 * Waits for a moment without a meeting inside the lunch window on a chosen weekday, then tells
 * when the next meeting of the day begins. The same list of meetings serves both the check for a
 * running one and the search for the next. firedDay_ limits it to one alert a day.
 */
#include "helpers/rules/rhythm/LunchRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/options/LocalDay.hpp"
#include "helpers/rules/ContextQueries.hpp"

#include <algorithm>

namespace kobble::helpers {

namespace {
constexpr int lunchWindow = 120; // minutes from the chosen time
} // namespace

std::vector<HelperAlert> LunchRule::evaluate(const HelperContext& context) {
    const int opens = HelperOptions::parseTime(context.options.string("at"));
    const std::string day = context.dayKey();
    const int minute = context.minuteOfDay();
    // A chosen 12:00 is minute 720, so minutes 720 to 839 pass, the last being 13:59.
    if (firedDay_ == day || minute < opens || minute >= opens + lunchWindow || !context.active(120)) return {};
    const auto days = context.options.list("days");
    if (std::ranges::find(days, context.weekdayShort()) == days.end()) return {};
    const auto busy = meetings(context, "calendars", true);
    // Returning before the day is marked lets the nudge still come when the meeting ends inside
    // the window.
    if (std::ranges::any_of(busy, [&](const auto& e) { return e.start <= context.now && e.end > context.now; }))
        return {};
    firedDay_ = day;
    const signals::CalendarEvent* next = nullptr;
    // Later days are passed over, so a meeting tomorrow does not count as the end of the free
    // time.
    for (const auto& event : busy)
        if (event.start > context.now && LocalDay::of(event.start, context.calendar).key() == day &&
            (next == nullptr || event.start < next->start))
            next = &event;
    const std::string free = next != nullptr ? content::L("Free until {time}", {{"time", context.time(next->start)}})
                                             : content::L("Nothing on your calendar this afternoon");
    return {context.alert("lunch-" + day, {}, {{"free", free}}, 3600)};
}

} // namespace kobble::helpers
