/*
 * Holds the few newest headlines of one local day. `take` does the work of dropping, filtering,
 * sorting and cutting, so `today` only has to check the day and copy titles in the order it finds
 * them.
 */
#include "app/helpers/DayHeadlines.hpp"

#include "helpers/rules/web/NewsRule.hpp"

#include <algorithm>
#include <functional>

namespace kobble::app {

void DayHeadlines::take(const std::vector<signals::Headline>& fresh, bool gentle, core::Date at,
                        const core::Calendar& calendar) {
    const core::Date day = calendar.startOfDay(at);
    // Goes first, so that headlines of another day cannot take one of the three places from
    // today's.
    std::erase_if(kept_, [&](const Brought& brought) { return calendar.startOfDay(brought.at) != day; });
    for (const signals::Headline& headline : fresh)
        if (!gentle || !helpers::NewsRule::upsetting(headline.title)) kept_.push_back({headline, at});
    // Undated headlines count as the most distant past, as in the news helper's queue.
    std::ranges::stable_sort(kept_, std::greater<>{}, [](const Brought& brought) {
        return brought.headline.published.value_or(core::Date::fromSeconds(-1e300)).secondsSince1970;
    });
    // Only right after the sort: with four headlines kept, the one cut is the oldest or an undated
    // one.
    if (kept_.size() > kept) kept_.resize(kept);
}

std::vector<std::string> DayHeadlines::today(core::Date now, const core::Calendar& calendar) const {
    const core::Date dayStart = calendar.startOfDay(now);
    std::vector<std::string> titles;
    // The day is checked again because no `take` may have run since midnight, and `kept_` then
    // still holds yesterday's.
    for (const Brought& brought : kept_)
        if (calendar.startOfDay(brought.at) == dayStart) titles.push_back(brought.headline.title);
    return titles;
}

} // namespace kobble::app
