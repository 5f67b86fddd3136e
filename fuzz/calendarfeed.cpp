// A downloaded calendar feed; its first line is also read as a typed feed address.

#include "FuzzCheck.hpp"

#include "helpers/plans/CalendarFeed.hpp"
#include "helpers/plans/SchoolPlan.hpp"

#include <algorithm>

// The same bytes feed both readers: the first line alone is tried as an address, then the whole
// text, that line included, is parsed as a calendar. A text the parser refuses ends the run
// without a failure.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using kobble::helpers::CalendarFeed;
    using kobble::fuzz::require;
    const std::string_view text = kobble::fuzz::textOf(data, size);
    (void)CalendarFeed::address(kobble::fuzz::splitFirstLine(text).head);

    // Zone and time are fixed, so an input gives the same window on every run; the calendar is
    // built once and reused.
    static const auto calendar = kobble::core::Calendar::inTimeZone("Europe/Berlin").value();
    const auto now = kobble::core::Date::fromSeconds(1797595200);
    const auto parsed = CalendarFeed::parse(text, {}, now, calendar);
    if (!parsed) return 0;
    require(parsed->items.size() <= CalendarFeed::maxItems, "at most maxItems items");
    require(std::ranges::is_sorted(parsed->items, {}, &CalendarFeed::Item::due), "items sorted by due time");
    for (const auto& item : parsed->items) {
        require(!item.title.empty() && !item.uid.empty(), "an item has an id and a title");
        require(item.due.since(now) >= -CalendarFeed::lookBack && item.due.since(now) <= CalendarFeed::lookAhead,
                "an item is due inside the window");
    }
    // Merging the same feed twice changes nothing the second time.
    kobble::helpers::SchoolPlan plan;
    (void)plan.merge(parsed->items, "link:feed", "Feed", now);
    // The first merge may add items, so its result is dropped. The second uses the same key, name
    // and time and must report a default FeedMerge.
    const auto again = plan.merge(parsed->items, "link:feed", "Feed", now);
    require(again == kobble::helpers::SchoolPlan::FeedMerge{}, "a repeated merge changes nothing");
    return 0;
}
