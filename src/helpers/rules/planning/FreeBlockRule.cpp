/*
 * Measures the time from now to the next meeting or the end of the chosen hours, whichever is
 * earlier, and announces it when it is long enough. Cheap checks and limits come first, then the
 * calendar is read. The day's count, the time of the last alert and the spent keys are changed
 * together, after every check has passed.
 */
#include "helpers/rules/planning/FreeBlockRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/Format.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/options/LocalDay.hpp"
#include "helpers/rules/ContextQueries.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::helpers {

namespace {
constexpr int freePerDay = 3;
constexpr double freeSpacing = 3600;
constexpr double freeStep = 900; // the length is told in quarter hours
} // namespace

std::vector<HelperAlert> FreeBlockRule::evaluate(const HelperContext& context) {
    if (context.state.focus || !context.active(120) || context.snapshot.call) return {};
    const std::string weekday = context.weekdayShort();
    if (weekday == "Sat" || weekday == "Sun") return {};
    const int to = HelperOptions::parseTime(context.options.string("to"));
    const int minute = context.minuteOfDay();
    if (minute < HelperOptions::parseTime(context.options.string("from")) || minute >= to) return {};
    const std::string day = context.dayKey();
    // A new day clears the count but not last_, so the spacing still holds across midnight.
    if (today_ != day) {
        today_ = day;
        todayCount_ = 0;
    }
    if (todayCount_ >= freePerDay || (last_ && context.now.since(*last_) < freeSpacing)) return {};

    std::vector<signals::CalendarEvent> todays;
    for (auto& event : meetings(context, "calendars", true))
        if (LocalDay::of(event.start, context.calendar).key() == day) todays.push_back(std::move(event));
    // A meeting starting this very moment counts as running; one ending this very moment does not.
    if (std::ranges::any_of(todays, [&](const auto& e) { return e.start <= context.now && e.end > context.now; }))
        return {};
    const signals::CalendarEvent* next = nullptr;
    for (const auto& event : todays)
        if (event.start > context.now && (next == nullptr || event.start < next->start)) next = &event;
    // The end is in minutes of the day: 17:30 is 1050, which splits into 17 and 30.
    const auto windowEnd = context.calendar.atTime(context.now, to / 60, to % 60, 0);
    if (!windowEnd) return {};
    const core::Date freeUntil = next != nullptr ? std::min(next->start, *windowEnd) : *windowEnd;
    const double length = freeUntil.since(context.now);
    // Without a readable minimum, any length passes.
    if (length < context.options.duration("min").value_or(0)) return {};
    // The key names what ends the block, so the same gap is told once however much of it remains,
    // while the gap after the next meeting gets a key of its own.
    const std::string key = day + "-" + (next != nullptr ? next->id : "end");
    // This has to be the last check, because it also spends the key; a block refused earlier can
    // still be told later.
    if (!fired_.once(key)) return {};
    last_ = context.now;
    ++todayCount_;

    // Rounds down so as not to promise too much: 100 minutes is 6000 seconds, 6 whole steps, told
    // as 90 minutes.
    const std::string duration = Format::duration(std::floor(length / freeStep) * freeStep);
    const std::string until =
        next != nullptr ? content::L("Until {title} at {time} \u00B7 a good stretch for focus",
                                     {{"title", next->title}, {"time", context.time(next->start)}})
                        : content::L("Nothing else today \u00B7 a good stretch for focus");
    CardContent card = context.card({{"duration", duration}, {"until", until}});
    card.body = until;
    return {context.alert("free-" + key, Urgency::low, {{"duration", duration}}, 1200, std::move(card))};
}

} // namespace kobble::helpers
