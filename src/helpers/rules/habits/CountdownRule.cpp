/*
 * Reads the user's list of dated lines and raises alerts on the days that matter before each date.
 * evaluate first checks the time of day and the user's presence, then has items parse the option
 * text anew; items passes each line to splitDate, which takes the date from LineDate and makes the
 * name from what is left. Nothing parsed is kept between passes: only fired_ lasts, holding name
 * and day.
 */
#include "helpers/rules/habits/CountdownRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/options/HelperOptions.hpp"
#include "helpers/options/TextCuts.hpp"
#include "helpers/rules/RuleNumbers.hpp"
#include "helpers/rules/habits/LineDate.hpp"

#include <chrono>
#include <cmath>

namespace kobble::helpers {

namespace {

constexpr int countdownNameLimit = 40;
constexpr int countdownsAPass = 2;
// Minute 1259, or 20:59, may still announce; minute 1260 may not.
constexpr int lastCountdownMinute = 20 * 60 + 59;
constexpr double countdownActiveWithin = 120;

// Floors the local seconds to whole days, so that a time before 1970 stays on its own day: -1
// second gives day -1, where cutting off the fraction would give day 0.
std::chrono::year_month_day localDay(core::Date date, const core::Calendar& calendar) {
    using namespace std::chrono;
    return year_month_day{
        sys_days{days{static_cast<long long>(std::floor(calendar.localSeconds(date) / 86400))}}};
}

std::string titleFor(int days, const TextMap& params) {
    if (days == 0) return content::L("{name} is today!", params);
    if (days == 1) return content::L("{name} is tomorrow", params);
    return content::L("{name} in {days, plural, one {# day} other {# days}}", params);
}

} // namespace

std::optional<CountdownRule::Countdown> CountdownRule::splitDate(std::string_view line, core::Date now,
                                                                 const core::Calendar& calendar) {
    const auto found = LineDate::find(line, now, calendar);
    if (!found) return std::nullopt;
    std::string name = entryName(found->rest, countdownNameLimit);
    if (name.empty()) return std::nullopt;
    return Countdown{std::move(name), found->date};
}

std::vector<CountdownRule::Countdown> CountdownRule::items(std::string_view text, core::Date now,
                                                           const core::Calendar& calendar) {
    std::vector<Countdown> countdowns;
    for (const std::string& line : splitLines(text)) {
        auto countdown = splitDate(line, now, calendar);
        if (!countdown) continue;
        const auto day = localDay(countdown->date, calendar);
        // The year is looked for as text in the whole line. On 1 August 2026, "Holiday June 12" is
        // read as 12 June 2026, has no "2026" in it and moves to 2027. "Holiday June 12, 2026"
        // stays in the past, where no milestone matches.
        const bool yearWritten = line.find(std::to_string(static_cast<int>(day.year()))) != std::string::npos;
        // A yearly day typed without its year counts toward its next time.
        if (calendar.startOfDay(countdown->date) < calendar.startOfDay(now) && !yearWritten) {
            const auto next =
                calendar.date(static_cast<int>(day.year()) + 1, static_cast<int>(unsigned(day.month())),
                              static_cast<int>(unsigned(day.day())));
            if (next) countdown->date = *next;
        }
        countdowns.push_back(std::move(*countdown));
    }
    return countdowns;
}

std::vector<HelperAlert> CountdownRule::evaluate(const HelperContext& context) {
    const int minute = context.minuteOfDay();
    if (minute < HelperOptions::parseTime(context.options.string("at")) || minute > lastCountdownMinute)
        return {};
    if (!context.active(countdownActiveWithin)) return {};
    std::vector<HelperAlert> alerts;
    for (const auto& countdown : items(context.options.string("items"), context.now, context.calendar)) {
        const int days = context.calendar.daysBetween(context.now, countdown.date);
        if (!milestones.contains(days)) continue;
        // Remembered even when the pass is full, so a third countdown waits for no later pass today.
        if (!fired_.once(countdown.name + "-" + context.dayKey())) continue;
        if (alerts.size() == countdownsAPass) continue;
        const TextMap params{{"name", countdown.name}, {"days", digits(days)}};
        auto card = context.card(params);
        card.title = titleFor(days, params);
        card.body = context.fullDate(countdown.date);
        // The day in the key keeps the notice at 7 days apart from the one at 3 days.
        alerts.push_back(context.alert("countdown-" + countdown.name + "-" + context.dayKey(),
                                       days == 0 ? Urgency::normal : Urgency::low, params, 21600, card));
    }
    return alerts;
}

} // namespace kobble::helpers
