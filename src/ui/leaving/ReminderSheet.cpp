/*
 * Works out the remind-me sheet's values from the present, a calendar and the interfaces passed
 * in, keeping nothing between calls. Days and clock times go through the calendar, while steps
 * such as ten minutes are added as plain seconds. A due time starts as the default or a pick, is
 * worded by the summary, and is moved forward at storing if it has come too close.
 */
#include "ui/leaving/ReminderSheet.hpp"

#include "content/text/Localization.hpp"
#include "core/text/Trimmed.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::ui::reminders {

namespace {

// Seconds past the local minute, and the local minute of the hour.
double secondsOfMinute(core::Date date, const core::Calendar& calendar) {
    const double local = calendar.localSeconds(date);
    // Flooring rather than truncating keeps the result from 0 up to 60 even for negative local
    // seconds: -10 gives 50.
    return local - std::floor(local / 60) * 60;
}
int minuteOfHour(core::Date date, const core::Calendar& calendar) {
    const double minutes = std::floor(calendar.localSeconds(date) / 60);
    return static_cast<int>(minutes - std::floor(minutes / 60) * 60);
}

// `hour`:00 on the local day `days` after today; now where the calendar cannot say.
core::Date atHour(core::Date now, int days, int hour, const core::Calendar& calendar) {
    // Moves by calendar day first and sets the hour afterwards, so the result does not depend on
    // the present time of day.
    const core::Date day = calendar.addingDays(now, days).value_or(now);
    return calendar.atTime(day, hour, 0, 0).value_or(now);
}

} // namespace

std::string label(Repeat repeat) {
    switch (repeat) {
    case Repeat::never: return content::L("Doesn't repeat");
    case Repeat::daily: return content::L("Every day");
    case Repeat::weekdays: return content::L("Weekdays");
    case Repeat::weekly: return content::L("Every week");
    }
    // Reached only by a value outside the enumerators; summary leaves an empty part out.
    return {};
}

std::optional<std::string> repeatText(Repeat repeat) {
    if (repeat == Repeat::never) return std::nullopt;
    // Stores the fixed id, not the translated label, so the text does not change with the
    // language.
    return std::string(core::enumId(repeat));
}

core::Date defaultDue(core::Date now, const core::Calendar& calendar) {
    const core::Date soon = now.adding(600);
    const int minute = minuteOfHour(soon, calendar);
    // The outer remainder turns a step of 15 into 0 when the minute is already a quarter. At
    // 14:03:20, soon is 14:13:20, the step is 2 minutes and the result 14:15:00. At 14:05:40, soon
    // is 14:15:40, the step is 0 and dropping the seconds gives 14:15:00, a little under ten
    // minutes away.
    const core::Date quarter = soon.adding(((15 - minute % 15) % 15) * 60.0);
    return quarter.adding(-secondsOfMinute(quarter, calendar));
}

std::vector<QuickPick> quickPicks(core::Date now, const core::Calendar& calendar) {
    std::vector<QuickPick> picks{{content::L("In 10 min"), now.adding(600)},
                                 {content::L("In 30 min"), now.adding(1800)},
                                 {content::L("In 1 hour"), now.adding(3600)}};
    // Offered through 16:59, so 18:00 is still more than an hour ahead.
    if (calendar.hour(now) <= 16) picks.push_back({content::L("This evening"), atHour(now, 0, 18, calendar)});
    picks.push_back({content::L("Tomorrow morning"), atHour(now, 1, 9, calendar)});
    return picks;
}

// Exactly 60 seconds apart no longer counts as picked.
bool picked(const QuickPick& pick, core::Date due) { return std::abs(pick.at.secondsSince1970 - due.secondsSince1970) < 60; }

SheetClock::~SheetClock() = default;

PhraseReader::~PhraseReader() = default;

std::string summary(core::Date due, Repeat repeat, core::Date now, const core::Calendar& calendar, const SheetClock& clock) {
    std::vector<std::string> parts;
    parts.push_back(calendar.daysBetween(now, due) == 0 ? clock.time(due) : clock.dayAndTime(due));
    const double ahead = due.secondsSince1970 - now.secondsSince1970;
    if (ahead < 3600) {
        // Part minutes are dropped, so 3059 seconds reads as 50 min; under a minute, or a due time
        // already past, reads as 1.
        const auto minutes = std::max<long long>(1, static_cast<long long>(std::trunc(ahead / 60)));
        parts.push_back(content::L("in {count} min", {{"count", content::LN(minutes)}}));
    } else if (ahead < 86400) {
        // 9000 seconds gives 2 h 30 min. From 86400 seconds on, no distance is added.
        const auto hours = static_cast<long long>(std::trunc(ahead / 3600));
        const auto minutes = static_cast<long long>(std::trunc((ahead - hours * 3600.0) / 60));
        parts.push_back(content::L("in {hours} h {minutes} min",
                                   {{"hours", content::LN(hours)}, {"minutes", content::LN(minutes)}}));
    }
    if (repeat != Repeat::never) parts.push_back(label(repeat));
    std::string line;
    for (const auto& part : parts) {
        if (part.empty()) continue;
        if (!line.empty()) line += " \u00B7 ";
        line += part;
    }
    return line;
}

std::string cleanText(std::string_view text, bool typedTime, const PhraseReader& reader) {
    const std::string_view cut = core::trimmed(text);
    // The reader sees the trimmed text; if it finds no time after all, that trimmed text is kept.
    if (typedTime && !cut.empty())
        if (const auto typed = reader.read(cut)) return typed->text;
    return std::string(cut);
}

core::Date storedDue(core::Date due, core::Date now) {
    const core::Date soonest = now.adding(30);
    // A due time 10 seconds away becomes 30 seconds away; one 31 seconds away is left as it is.
    return soonest.secondsSince1970 >= due.secondsSince1970 ? soonest : due;
}

std::vector<helpers::HelperState::QuickReminder> upcoming(std::vector<helpers::HelperState::QuickReminder> reminders,
                                                          bool inPanel) {
    // Sorting comes before the cut, so the reminders dropped are the latest ones.
    std::ranges::stable_sort(reminders, {}, [](const auto& r) { return r.dueAt.secondsSince1970; });
    const std::size_t shown = inPanel ? 20 : 4;
    if (reminders.size() > shown) reminders.resize(shown);
    return reminders;
}

} // namespace kobble::ui::reminders
