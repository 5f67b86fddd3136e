#pragma once

#include "signals/web/FollowedFeed.hpp"
#include "signals/web/FollowedItem.hpp"
#include "signals/web/Headline.hpp"
#include "signals/web/SeenIds.hpp"

#include <optional>
#include <vector>

namespace kobble::signals {

// What one read of a followed feed announces, and what the feed's memory holds after it.
struct FollowedAnnouncement {
    static constexpr std::size_t remembered = 2000;
    static constexpr std::size_t mostAnnounced = 3;

    std::vector<FollowedItem> fresh; // oldest first
    SeenIds seen;

    // The first read of a feed (no `seen` yet) only remembers its entries; a later one announces
    // the three newest entries not met before, oldest first, and remembers all of them.
    static FollowedAnnouncement of(const std::vector<Headline>& headlines, const FollowedFeed& feed,
                                   std::optional<SeenIds> seen);
};

} // namespace kobble::signals
