/*
 * Takes a card off the screen early, be it for good, back into the queue or until a later time,
 * and thins out floods of speech events. hold and snooze both go through dismissed, which clears
 * the showing state so that next can offer another alert. Snoozed copies wait in snoozed_ until
 * next moves those that are due into queue_.
 */
#include "content/catalogs/helpers/HelperHandling.hpp"
#include "core/time/Calendar.hpp"
#include "helpers/centre/HelperCenter.hpp"
#include "signals/SignalEvent.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace kobble::helpers {

namespace {

constexpr std::size_t sayPerMinute = 10;

// Snooze actions with a fixed delay, in seconds; "tonight" is worked out from the calendar.
constexpr std::array<std::pair<std::string_view, double>, 7> snoozeDelays{{
    {"snooze", 600},
    {"snooze2", 120},
    {"snooze20", 1200},
    {"snooze30", 1800},
    {"snooze1h", 3600},
    {"later", 3600},
    {"extend", 900},
}};

std::optional<core::Date> snoozeUntil(std::string_view action, core::Date now,
                                      const core::Calendar& calendar) {
    for (const auto& [id, delay] : snoozeDelays) {
        if (id == action) return now.adding(delay);
    }
    if (action != "tonight") return std::nullopt;
    // At 19:00 this gives 20:00 today; at 21:30 that has passed, so the result is an hour from
    // now, 22:30.
    if (const auto evening = calendar.atTime(now, 20, 0, 0); evening && *evening > now) return evening;
    return now.adding(3600);
}

} // namespace

bool HelperCenter::isSnooze(std::string_view action) {
    return action == "tonight" ||
           std::ranges::any_of(snoozeDelays, [&](const auto& d) { return d.first == action; });
}

void HelperCenter::dismissed(const core::Uuid& alertId) {
    if (!showing_ || showing_->id != alertId) return;
    clearShowing();
}

void HelperCenter::hold(const HelperAlert& alert) {
    // Undoes the count that show made for this card, so an alert put back does not use up the hour
    // twice. This has to come before dismissed, which resets showing_ and showingSince_.
    if (showing_ && showing_->id == alert.id && alert.urgency != Urgency::urgent && showingSince_) {
        const auto counted =
            std::ranges::find(shownNonUrgent_.rbegin(), shownNonUrgent_.rend(), *showingSince_);
        if (counted != shownNonUrgent_.rend()) shownNonUrgent_.erase(std::next(counted).base());
    }
    dismissed(alert.id);
    std::erase_if(recent_, [&](const RecentItem& item) { return item.alert.id == alert.id && !item.badge; });
    queue_.push_back(alert);
}

bool HelperCenter::snooze(const HelperAlert& alert, std::string_view action, core::Date now,
                          const core::Calendar& calendar) {
    dismissed(alert.id);
    const auto fireAt = snoozeUntil(action, now, calendar);
    if (!fireAt) return false;
    HelperAlert copy = alert;
    // A new id keeps late reports about the dismissed card from matching the copy, and createdAt
    // at the firing time makes lateness count from then.
    copy.id = core::Uuid::random();
    copy.createdAt = *fireAt;
    // An alert about a moment is never kept past it.
    if (!handledAs(alert, content::helperHandling::boundToItsMoment))
        copy.validUntil = std::max(copy.validUntil, fireAt->adding(1800));
    // A moment-bound alert that ends by the firing time is dropped, yet the call still returns
    // true, since false means an unknown action.
    if (copy.validUntil > *fireAt) snoozed_.push_back({*fireAt, std::move(copy)});
    return true;
}

// Scripts and agents may flood the pets: at most ten speech events reach the rules a minute, and
// the rest are counted for one summary alert.
std::vector<signals::SignalEvent> HelperCenter::rateLimitSay(const std::vector<signals::SignalEvent>& events,
                                                             core::Date now) {
    std::erase_if(sayTimes_, [&](core::Date at) { return now.since(at) >= 60; });
    std::vector<signals::SignalEvent> passed;
    passed.reserve(events.size());
    // Times are kept between calls, so the limit spans batches: with no recent speech, 12 speech
    // events at once give 10 passed and 2 counted.
    for (const auto& event : events) {
        if (!std::holds_alternative<signals::event::Say>(event)) {
            passed.push_back(event);
        } else if (sayTimes_.size() < sayPerMinute) {
            sayTimes_.push_back(now);
            passed.push_back(event);
        } else {
            ++sayOverflow_;
            if (!sayOverflowSince_) sayOverflowSince_ = now;
        }
    }
    return passed;
}

} // namespace kobble::helpers
