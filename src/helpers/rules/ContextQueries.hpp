#pragma once

#include "signals/SignalEvent.hpp"
#include "signals/calendar/CalendarEvent.hpp"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::helpers {

struct HelperContext;

// Questions many rules ask of their context.

// Whether one of a pass's events is a `Case`.
template <class Case>
bool anyEvent(const std::vector<signals::SignalEvent>& events) {
    return std::ranges::any_of(events, [](const auto& e) { return std::holds_alternative<Case>(e); });
}

// The snapshot's events that make the user busy: not all-day, not free, not declined, answered
// unless `includeUnanswered`, and of a calendar the option `calendarsOption` selects (every
// calendar when it selects all). In snapshot order.
std::vector<signals::CalendarEvent> meetings(const HelperContext& context, std::string_view calendarsOption,
                                             bool includeUnanswered);

// The events that are classes: calendar events as for meetings, unanswered ones too, followed by
// every session of the school planner's timetable.
std::vector<signals::CalendarEvent> classes(const HelperContext& context, std::string_view calendarsOption);

// The option's items, lower case, in order, repeats kept.
std::vector<std::string> keywords(const HelperContext& context, std::string_view option);

// Which of the named applications (display names or desktop entry ids) run, by entry id.
std::set<std::string> appRunning(const HelperContext& context, const std::vector<std::string>& names);

// Whole-word matches of a few words in many titles. The words make one pattern, compiled once,
// since a pass asks of every calendar event. One thread at a time.
class Mentions {
public:
    explicit Mentions(const std::vector<std::string>& words);
    ~Mentions();
    Mentions(const Mentions&) = delete;
    Mentions& operator=(const Mentions&) = delete;

    // Whether the title, in lower case, holds one of the words as a whole word.
    bool in(std::string_view title) const;

private:
    struct Matcher;
    std::unique_ptr<Matcher> matcher_; // none without words
};

// The snapshot's events, declined ones left out, that start after now and at most `within` seconds
// away, and whose title mentions one of the option's keywords. In snapshot order.
std::vector<signals::CalendarEvent> comingMentions(const HelperContext& context, std::string_view keywordsOption,
                                                   double within);

} // namespace kobble::helpers
