/*
 * Orders ids by when they were last met, in a list indexed by a map of iterators.
 */
#include "signals/web/SeenIds.hpp"

namespace kobble::signals {

void SeenIds::insert(const std::string& id) {
    if (const auto found = where.find(id); found != where.end()) {
        // Splicing moves the node itself, so the iterator in the map stays valid.
        oldestFirst.splice(oldestFirst.end(), oldestFirst, found->second);
        return;
    }
    where.emplace(id, oldestFirst.insert(oldestFirst.end(), id));
    while (where.size() > capacity) {
        where.erase(oldestFirst.front());
        oldestFirst.pop_front();
    }
}

} // namespace kobble::signals
