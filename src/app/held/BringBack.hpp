#pragma once

#include "app/held/HeldItem.hpp"
#include "brain/time/DisplayLocale.hpp"
#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"
#include "signals/calendar/CalendarEvent.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::app {

// One ready-made answer to "when should it come back?".
struct BringBackChoice {
    std::string id; // "focus", "meeting", "1h", "3h", "pm", "tomorrow", "monday"
    std::string title;
    std::optional<core::Date> at;
    std::optional<core::Date> meetingStart;
    bool onFocusEnd = false;
    bool operator==(const BringBackChoice&) const = default;
};

// The promises a pet makes to bring a held item back later: when, and how to say it.
namespace later {

inline constexpr double meetingLead = 180;       // seconds before a meeting the item comes back
inline constexpr double meetingNotBefore = 300;  // a meeting sooner than this is no choice
inline constexpr double meetingWithin = 86'400;
inline constexpr double afternoonNotBefore = 1'800;
inline constexpr double mondayAfterTomorrow = 3'600;

// In display order; always "In an hour" and "In 3 hours".
std::vector<BringBackChoice> choices(core::Date now, const core::Calendar& calendar,
                                     std::optional<core::Date> nextMeeting, bool focusActive);
// The earliest start of a timed, busy, not declined event more than 5 minutes and less than a day
// ahead.
std::optional<core::Date> nextMeetingStart(const std::vector<signals::CalendarEvent>& events, core::Date now);
// "in about 25 min", "at 3:00 PM", "tomorrow at 9:00 AM", "Monday at 9:00 AM".
std::string when(core::Date at, core::Date now, const brain::DisplayLocale& locale);
// The item's promise in words; none when it has none.
std::optional<std::string> description(const HeldItem& item, core::Date now, const brain::DisplayLocale& locale);
// Forgets every kind of promise the item carries.
void clearPromise(HeldItem& item);
// The first time after `now` at that hour and minute of the day: today's, else tomorrow's; none
// when the calendar has no such time.
std::optional<core::Date> nextAt(core::Date now, const core::Calendar& calendar, int hour, int minute);

} // namespace later

} // namespace kobble::app
