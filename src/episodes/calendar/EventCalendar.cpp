/*
 * Maps a moment to an event, a week and a day index in a repeating 14-day rotation, counted in pet
 * days from the anchor. The arithmetic sits in slotOf; active and next reach it through a day
 * difference, occurrence turns a slot back into a dated event, and reward builds on active to
 * choose the day's item. lastEnded works out its block itself and has to agree with slotOf on
 * which days belong to an event. Nothing is cached or changed, so the queries need no order.
 */
#include "episodes/calendar/EventCalendar.hpp"

#include "brain/time/PetDay.hpp"
#include "core/codec/Json.hpp"

#include <algorithm>
#include <string_view>

KOBBLE_CODEC_DEFINE(kobble::episodes::CheckInReward);
KOBBLE_CODEC_DEFINE(kobble::episodes::EventCalendar::ActiveEvent);

namespace kobble::episodes {
namespace {

// Where a moment falls in the rotation: which event, which week of the anchor, which day index.
struct RotationSlot {
    std::size_t event = 0;
    // Even in every slot that slotOf returns, so half of it is the block number.
    int week = 0;
    int dayIndex = 0;
};

// Rounds towards minus infinity, where plain division rounds towards zero, so that days before the
// anchor land in the right week: floorDiv(-1, 7) is -1, not 0.
int floorDiv(int a, int b) {
    const int q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// The catalog position of the event of a block; the rotation also runs backwards before the anchor.
std::size_t eventOfBlock(int block, std::size_t eventCount) {
    const long n = static_cast<long>(eventCount);
    // The remainder of a negative block can be negative, so n is added before the second
    // remainder: with 3 events, block -1 gives (-1 + 3) % 3 = 2, the last event.
    return static_cast<std::size_t>(((block % n) + n) % n);
}

// Day 7 is week 1, day 0, and becomes week 0 with day index 7. Day 8 is week 1, day 1, and has no
// event. Day 14 is week 2 and opens block 1.
std::optional<RotationSlot> slotOf(int daysFromAnchor, std::size_t eventCount) {
    if (eventCount == 0) return std::nullopt;
    int week = floorDiv(daysFromAnchor, 7);
    int day = daysFromAnchor - 7 * week;
    // Compared with 0, not 1, because the remainder is -1 for odd weeks before the anchor.
    if (week % 2 != 0) {
        // The first day of an odd week is the last day of the event begun the week before.
        if (day != 0) return std::nullopt;
        week -= 1;
        day = EventCalendar::lastDayIndex;
    }
    return RotationSlot{eventOfBlock(week / 2, eventCount), week, day};
}

} // namespace

std::string EventCalendar::ActiveEvent::shortName() const {
    if (event.shortName) return *event.shortName;
    static constexpr std::string_view suffix = " Week";
    std::string name = event.name;
    // The search goes on from the cut, so every occurrence is removed, not just one at the end.
    for (auto at = name.find(suffix); at != std::string::npos; at = name.find(suffix, at))
        name.erase(at, suffix.size());
    return name;
}

std::optional<std::string> EventCalendar::ActiveEvent::todaysEntry() const {
    const auto& items = event.calendar;
    if (items.empty() || dayIndex < 0) return std::nullopt;
    // With five items, day index 7 takes item 4. The empty check above keeps size() - 1 from
    // wrapping round.
    return items[std::min(static_cast<std::size_t>(dayIndex), items.size() - 1)];
}

EventCalendar::EventCalendar(const content::EventCatalog& catalog, Anchor anchor)
    : events_(catalog.events), everyday_(catalog.everyday), anchor_(anchor) {}

core::Date EventCalendar::anchorStart(const core::Calendar& calendar) const {
    return calendar.date(anchor_.year, anchor_.month, anchor_.day, brain::PetDay::dayStartHour)
        .value_or(core::Date{0});
}

std::optional<EventCalendar::ActiveEvent> EventCalendar::active(core::Date at,
                                                                const core::Calendar& calendar) const {
    if (events_.empty()) return std::nullopt;
    return active(at, calendar, anchorStart(calendar));
}

std::optional<EventCalendar::ActiveEvent> EventCalendar::active(core::Date at, const core::Calendar& calendar,
                                                                core::Date anchorStart) const {
    const auto slot = slotOf(brain::PetDay::daysBetween(anchorStart, at, calendar), events_.size());
    if (!slot) return std::nullopt;
    return occurrence(slot->event, slot->week, slot->dayIndex, anchorStart, calendar, at);
}

// The week must be the even one in which the event begins, because the start is counted from it.
// If the calendar cannot add the days, the fallback becomes the start.
EventCalendar::ActiveEvent EventCalendar::occurrence(std::size_t event, int week, int dayIndex,
                                                     core::Date anchorStart, const core::Calendar& calendar,
                                                     core::Date fallback) const {
    // Calendar days, so the start stays at 04:00 across daylight-saving changes.
    const core::Date start = calendar.addingDays(anchorStart, 7 * week).value_or(fallback);
    return ActiveEvent{events_[event], start, dayIndex};
}

std::optional<EventCalendar::ActiveEvent> EventCalendar::lastEnded(core::Date at,
                                                                   const core::Calendar& calendar) const {
    if (events_.empty()) return std::nullopt;
    const core::Date anchor = anchorStart(calendar);
    const int d = brain::PetDay::daysBetween(anchor, at, calendar);
    // On day 7 block 0 is still running, so the answer is block -1; from day 8 to day 21 it is
    // block 0.
    int block = floorDiv(d, daysPerBlock);
    // Up to day index 7 the block's own event has not ended yet.
    if (d - daysPerBlock * block <= lastDayIndex) block -= 1;
    return occurrence(eventOfBlock(block, events_.size()), 2 * block, lastDayIndex, anchor, calendar, at);
}

std::optional<EventCalendar::ActiveEvent> EventCalendar::next(core::Date after,
                                                              const core::Calendar& calendar) const {
    if (events_.empty()) return std::nullopt;
    const core::Date anchor = anchorStart(calendar);
    // Starts lie 14 days apart, so the range holds at least one. Counting from 1 leaves out the
    // given day.
    for (int i = 1; i <= lookAheadDays; ++i) {
        // Calendar days, so no pet day is skipped or probed twice across daylight-saving changes.
        const core::Date probe = calendar.addingDays(after, i).value_or(after.adding(i * 86400.0));
        const auto slot = slotOf(brain::PetDay::daysBetween(anchor, probe, calendar), events_.size());
        if (slot && slot->dayIndex == 0) return active(probe, calendar, anchor);
    }
    return std::nullopt;
}

std::optional<CheckInReward> EventCalendar::reward(core::Date at, const core::Calendar& calendar) const {
    if (const auto running = active(at, calendar)) {
        // A running event without items gives no reward at all; the everyday list does not step
        // in.
        auto item = running->todaysEntry();
        if (!item) return std::nullopt;
        return CheckInReward{std::move(*item), running->event.id, running->dayIndex};
    }
    if (everyday_.empty()) return std::nullopt;
    // Sunday becomes 0. A list shorter than a week wraps: with five items, Saturday (6) takes item
    // 1, while the reward's index stays 6.
    const int weekday = brain::PetDay::weekday(at, calendar) - 1;
    return CheckInReward{everyday_[static_cast<std::size_t>(weekday) % everyday_.size()], std::nullopt,
                         weekday};
}

} // namespace kobble::episodes
