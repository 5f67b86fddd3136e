#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

namespace kobble::signals {

// The entry ids a feed source has met, bounded: past the capacity the id met longest ago goes
// first, so a long-lived feed never has its whole memory wiped and every entry announced again.
class SeenIds {
public:
    explicit SeenIds(std::size_t capacity) : capacity(capacity) {}

    bool contains(const std::string& id) const { return where.contains(id); }
    // Met now: the id counts as the newest, even when it was met before.
    void insert(const std::string& id);
    std::size_t size() const { return where.size(); }

private:
    std::size_t capacity;
    std::list<std::string> oldestFirst;
    std::unordered_map<std::string, std::list<std::string>::iterator> where;
};

} // namespace kobble::signals
