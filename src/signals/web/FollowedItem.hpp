#pragma once

#include "core/time/Date.hpp"
#include "signals/web/FollowedFeed.hpp"

#include <optional>
#include <string>

namespace kobble::signals {

// One new entry of a followed feed. It lives only in memory.
struct FollowedItem {
    std::string id;   // the feed's URL, "#" and the headline's id: unique across feeds
    std::string feed; // the feed's label when it has a non-empty one, else the headline's source
    FollowedFeed::Kind kind = FollowedFeed::Kind::other;
    std::string title;
    std::string link; // the entry's page
    std::optional<core::Date> published;

    bool operator==(const FollowedItem&) const = default;
};

} // namespace kobble::signals
