#pragma once

#include "content/text/TextValues.hpp"
#include "core/time/Date.hpp"
#include "signals/calendar/CalendarEvent.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::helpers {

// What a helper's preview sentence may read besides its options: the calendar, the clock and the
// locale's ways of writing a time and a list.
struct PreviewReads {
    std::vector<signals::CalendarEvent> events; // in the snapshot's order
    core::Date now;
    std::function<std::string(core::Date)> timeOfDay;                   // the locale's short time
    std::function<std::string(const std::vector<std::string>&)> listed; // "a, b and c"
};

// The words a rule gives its helper's preview: values for the sentence's placeholders, or a
// sentence of its own in their place.
struct PreviewWords {
    std::optional<std::string_view> sentence; // a text key, filled as the entry's is
    content::TextValues values;
};

} // namespace kobble::helpers
