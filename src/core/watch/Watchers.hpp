#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace kobble::core {

// "Tell me when this changes", as the watching object keeps it: it hands its watch to what it
// watches and is told for as long as it holds the watch. What it watches holds the watch only
// weakly (`Watchers`), so dropping the watch, or the object with it, ends the telling.
using Watch = std::shared_ptr<const std::function<void()>>;

// The watchers a watched object tells when it changes. Not thread-safe: one thread watches and
// tells.
class Watchers {
public:
    // Tells `watcher` from now on, while it lives. A watcher that watches again keeps its place.
    void watch(const Watch& watcher);

    // Tells each living watcher once, in the order they first watched. A watcher may watch again,
    // start another watching or drop a watch while it is told: one that starts now waits for the
    // next telling, and one dropped before its turn is not told.
    void tell() const;

private:
    std::vector<std::weak_ptr<const std::function<void()>>> watchers_;
};

} // namespace kobble::core
