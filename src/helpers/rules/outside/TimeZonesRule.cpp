/*
 * Watches for a change of the front application and, when the new one is a call application, walks
 * the listed people in order until one is outside the calling hours. That person's calendar
 * decides both the hour tested and the time shown. lastFront_ carries the previous application
 * between evaluations.
 */
#include "helpers/rules/outside/TimeZonesRule.hpp"

#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/RuleNumbers.hpp"
#include "signals/device/CallApps.hpp"

namespace kobble::helpers {

namespace {

// 08:00 to 21:59 there is a fine time to call.
constexpr int earliestHour = 8;
constexpr int latestHour = 21;
constexpr double keyPeriod = 600;

struct Person {
    std::string name;
    core::Calendar calendar;
};

// "Name|Zone": exactly two non-empty pieces, untrimmed, and a zone the system knows.
std::optional<Person> personOf(std::string_view item) {
    // Empty pieces are dropped, so "Ana||Europe/Paris" still gives two, while "Ana" gives one and
    // is refused.
    std::vector<std::string_view> pieces;
    while (!item.empty()) {
        const auto bar = std::min(item.find('|'), item.size());
        if (bar > 0) pieces.push_back(item.substr(0, bar));
        // Without a further bar, bar equals the size, and the inner minimum keeps the removal
        // within the text.
        item.remove_prefix(std::min(bar + 1, item.size()));
    }
    if (pieces.size() != 2) return std::nullopt;
    auto calendar = core::Calendar::inTimeZone(std::string(pieces[1]));
    if (!calendar) return std::nullopt;
    return Person{std::string(pieces[0]), std::move(*calendar)};
}

} // namespace

std::vector<HelperAlert> TimeZonesRule::evaluate(const HelperContext& context) {
    const auto& front = context.snapshot.frontAppDesktopId;
    if (!front) {
        // Forgetting the application here makes its return count as a new switch.
        lastFront_.reset();
        return {};
    }
    // Only a switch of the front application is looked at.
    if (lastFront_ == front) return {};
    // Stored before the call test, so going to an editor and back to the call application is seen
    // as two switches.
    lastFront_ = front;
    if (!signals::CallApps::contains(*front)) return {};
    for (const std::string& item : context.options.list("people")) {
        const auto person = personOf(item);
        if (!person) continue;
        const int hour = person->calendar.hour(context.now);
        if (hour >= earliestHour && hour <= latestHour) continue;
        // A copy with the calendar exchanged, so the time is written in the person's zone.
        HelperContext there = context;
        there.calendar = person->calendar;
        // Ten-minute slots: second 1200599 gives 2000 and second 1200600 gives 2001, so repeats
        // within a slot share an id.
        const auto period = digits(truncated(context.now.secondsSince1970 / keyPeriod));
        return {context.alert("tz-" + person->name + "-" + period, {},
                              {{"name", person->name}, {"localTime", there.time(context.now)}}, 300)};
    }
    return {};
}

} // namespace kobble::helpers
