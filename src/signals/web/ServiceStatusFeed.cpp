/*
 * Defines the feed's codec and a linear search for one report by id.
 */
#include "signals/web/ServiceStatusFeed.hpp"

#include "core/codec/Json.hpp"

#include <algorithm>

KOBBLE_CODEC_DEFINE(kobble::signals::ServiceStatusFeed);

namespace kobble::signals {

std::optional<ServiceReport> ServiceStatusFeed::report(std::string_view id) const {
    const auto found = std::ranges::find(services, id, &ServiceReport::id);
    if (found == services.end()) return std::nullopt;
    // Returns a copy, which stays usable when the feed changes.
    return *found;
}

} // namespace kobble::signals
