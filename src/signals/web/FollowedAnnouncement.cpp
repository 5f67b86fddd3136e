/*
 * Works out which entries of one feed read are news. `of` filters the headlines against the
 * memory, sorts what is left by date, turns the newest few into items, and only then adds the
 * headlines to the memory it returns.
 */
#include "signals/web/FollowedAnnouncement.hpp"

#include <algorithm>

namespace kobble::signals {
namespace {

FollowedItem itemOf(const Headline& headline, const FollowedFeed& feed) {
    return {.id = feed.url + "#" + headline.id,
            .feed = feed.label && !feed.label->empty() ? *feed.label : headline.source,
            .kind = feed.kind,
            .title = headline.title,
            .link = headline.link,
            .published = headline.published};
}

} // namespace

FollowedAnnouncement FollowedAnnouncement::of(const std::vector<Headline>& headlines,
                                              const FollowedFeed& feed, std::optional<SeenIds> seen) {
    const bool firstRead = !seen;
    FollowedAnnouncement announcement{.fresh = {}, .seen = seen ? std::move(*seen) : SeenIds(remembered)};
    std::vector<const Headline*> unmet;
    for (const auto& headline : headlines)
        if (!firstRead && !announcement.seen.contains(headline.id)) unmet.push_back(&headline);
    // Oldest first, an undated entry oldest of all, document order among equals.
    std::ranges::stable_sort(
        unmet, [](const Headline* a, const Headline* b) { return a->published < b->published; });
    // With five unmet entries this starts at index 2, so the two oldest are not announced, yet the
    // loop at the end still remembers them.
    const auto newest = unmet.size() > mostAnnounced ? unmet.end() - mostAnnounced : unmet.begin();
    for (auto it = newest; it != unmet.end(); ++it)
        announcement.fresh.push_back(itemOf(**it, feed));
    // Runs after the filter above, since ids inserted sooner would count as met.
    for (const auto& headline : headlines)
        announcement.seen.insert(headline.id);
    return announcement;
}

} // namespace kobble::signals
