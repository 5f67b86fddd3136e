#pragma once

#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"
#include "signals/web/Headline.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace kobble::app {

// The day's news as the household's shows tell it: the titles of the newest headlines the news
// feeds brought today. While the news helper is gentle, upsetting ones never get in, as they never
// reach its queue. Memory only: after a restart the day's news starts with the feeds' next reads.
class DayHeadlines {
public:
    // As many as a full news show reads.
    static constexpr std::size_t kept = 3;

    // Takes in the fresh headlines of one feed document, brought at `at`; those of an earlier day go.
    void take(const std::vector<signals::Headline>& fresh, bool gentle, core::Date at,
              const core::Calendar& calendar);
    // The titles brought on the local day of `now`, newest published first (undated last).
    std::vector<std::string> today(core::Date now, const core::Calendar& calendar) const;

private:
    struct Brought {
        signals::Headline headline;
        core::Date at;
    };
    std::vector<Brought> kept_; // newest published first
};

} // namespace kobble::app
