#include "core/watch/Watchers.hpp"

#include <algorithm>

namespace kobble::core {

void Watchers::watch(const Watch& watcher) {
    std::erase_if(watchers_, [](const auto& kept) { return kept.expired(); });
    const auto same = [&](const auto& kept) {
        return !kept.owner_before(watcher) && !watcher.owner_before(kept);
    };
    if (std::ranges::none_of(watchers_, same)) watchers_.emplace_back(watcher);
}

void Watchers::tell() const {
    // From a copy: a watcher told may watch, which changes the list.
    for (const auto& kept : std::vector(watchers_))
        if (const auto watcher = kept.lock()) (*watcher)();
}

} // namespace kobble::core
