/*
 * Answers questions of time about the helper state, such as what is left of a phase, when a
 * reminder is next due and whether quiet hours hold, and compares two states. Dates and calendar
 * come in as arguments.
 */
#include "helpers/state/HelperState.hpp"

#include "core/codec/Json.hpp"
#include "helpers/options/LocalDay.hpp"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace kobble::helpers {

double HelperState::Focus::left(core::Date at) const {
    return std::max(0.0, endsAt.since(pausedAt.value_or(at)));
}

std::optional<core::Date> HelperState::QuickReminder::next(core::Date after,
                                                           const std::optional<std::string>& repeats,
                                                           core::Date now, const core::Calendar& calendar) {
    // An infinite date would keep the loop below from ending.
    if (!repeats || !std::isfinite(after.secondsSince1970) || !std::isfinite(now.secondsSince1970))
        return std::nullopt;
    const auto dayLater = [&](core::Date date, int days) {
        return calendar.addingDays(date, days).value_or(date.adding(days * 86400.0));
    };
    core::Date due = after;
    // Long missed series jump whole weeks at once, which keeps the clock time and the weekday,
    // so every repeat lands where day-by-day steps would.
    if (const double weeksBehind = std::floor(now.since(after) / (7 * 86400.0)) - 1; weeksBehind > 0)
        due = dayLater(due, static_cast<int>(std::min(weeksBehind, 1e6)) * 7);
    // A series 30 days behind has jumped floor(30 / 7) - 1 = 3 weeks by now, which leaves only a
    // few steps. The first step is taken unasked, so the result lies after `after` even when that
    // is still to come.
    do {
        if (*repeats == "weekly") {
            due = dayLater(due, 7);
        } else if (*repeats == "weekdays") {
            do
                due = dayLater(due, 1);
            while (calendar.weekday(due) == 1 || calendar.weekday(due) == 7);
        } else {
            due = dayLater(due, 1);
        }
    } while (due <= now);
    return due;
}

bool HelperState::inQuietHours(core::Date date, const core::Calendar& calendar) const {
    if (!quietHoursOn) return false;
    const int minute = LocalDay::of(date, calendar).minuteOfDay;
    // For 22:00 to 8:00 the bounds are 1320 and 480: minute 1380 passes the first test, 420 the
    // second, and 480 itself is outside.
    if (quietHours.to < quietHours.from) return minute >= quietHours.from || minute < quietHours.to;
    return quietHours.from <= minute && minute < quietHours.to;
}

bool HelperState::operator==(const HelperState& other) const {
    return focus == other.focus && reminders == other.reminders && lateNights == other.lateNights &&
           std::ranges::equal(usageToday, other.usageToday, {}, &std::pair<std::string, double>::first,
                              &std::pair<std::string, double>::first) &&
           tomorrowTop3 == other.tomorrowTop3 && quietHoursOn == other.quietHoursOn &&
           onBreakUntil == other.onBreakUntil;
}

} // namespace kobble::helpers

KOBBLE_CODEC_DEFINE(kobble::helpers::HelperState::QuickReminder);
