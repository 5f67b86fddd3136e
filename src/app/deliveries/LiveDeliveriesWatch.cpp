#include "app/deliveries/LiveDeliveries.hpp"

#include <algorithm>

namespace kobble::app {

void LiveDeliveries::watchInbox(std::weak_ptr<const std::function<void()>> watcher) {
    std::erase_if(inboxWatchers_, [](const auto& kept) { return kept.expired(); });
    inboxWatchers_.push_back(std::move(watcher));
}

void LiveDeliveries::tellInboxWatchers() const {
    // A copy: a watcher may start watching while it is told.
    const auto watchers = inboxWatchers_;
    for (const auto& weak : watchers)
        if (const auto watcher = weak.lock()) (*watcher)();
}

} // namespace kobble::app
