#pragma once

#include <expected>
#include <functional>
#include <string>

namespace kobble::app {

// Why a calendar feed could not be read, with what the user is told.
struct [[nodiscard]] CalendarFetchFailure {
    enum class Reason {
        refused,      // the server answered other than 200, a refused redirect included
        unreachable,  // no answer: network, certificate or time-out
        notACalendar, // the body is not UTF-8 text
        tooBig,       // the body is longer than the feed limit
    };
    Reason reason = Reason::unreachable;
    int status = 0; // the answer's status, for `refused`
    bool operator==(const CalendarFetchFailure&) const = default;

    std::string text() const;
};

using CalendarFetched = std::expected<std::string, CalendarFetchFailure>;

// Fetches a feed's text over HTTPS. `done` runs once, on the main thread, after the call returns.
// The address is a secret: implementations never log or show it.
class CalendarFetch {
public:
    virtual ~CalendarFetch() = default;
    virtual void fetch(const std::string& url, std::function<void(CalendarFetched)> done) = 0;
};

} // namespace kobble::app
