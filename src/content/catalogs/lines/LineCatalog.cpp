/*
 * Merges line files into keyed pools and picks a line from them. A pick finds the pool for a key,
 * keeps the lines that fit speaker and hour, then draws one by weight.
 */
#include "content/catalogs/lines/LineCatalog.hpp"

namespace kobble::content {

KOBBLE_OUTLINED_DEFINE(LineCatalog);
bool LineCatalog::operator==(const LineCatalog&) const = default;

void LineCatalog::merge(const LineFile& file) {
    for (const auto& [key, entries] : file.pools) {
        // Indexing creates the pool when the key is new, even if there is nothing to append.
        auto& pool = pools[key];
        pool.insert(pool.end(), entries.begin(), entries.end());
    }
}

std::vector<KeyedLine> LineCatalog::allEntries() const {
    std::vector<KeyedLine> result;
    for (const auto& [key, pool] : pools) {
        for (const LineEntry& entry : pool)
            result.push_back({key, entry});
    }
    return result;
}

std::span<const LineEntry> LineCatalog::entries(std::string_view key) const {
    // With "a.b.c" this tries "a.b.c", "a.b", then "a", and gives up when no dot is left.
    while (true) {
        const auto pool = pools.find(std::string(key));
        if (pool != pools.end() && !pool->second.empty()) return pool->second;
        const auto dot = key.rfind('.');
        if (dot == std::string_view::npos) return {};
        key = key.substr(0, dot);
    }
}

std::vector<LineEntry> LineCatalog::offered(std::string_view key, const LineSpeaker* speaker,
                                            int hour) const {
    const LineEntry::TimeOfDay now = LineEntry::timeOfDay(hour);
    std::vector<LineEntry> result;
    // The pool is settled before fitting, so if none of its lines fits, the result is empty and no
    // shorter key is tried.
    for (const LineEntry& entry : entries(key)) {
        if (entry.fits(speaker, now)) result.push_back(entry);
    }
    return result;
}

std::optional<LineEntry> LineCatalog::draw(std::span<const LineEntry> candidates,
                                           const std::function<double()>& unit) {
    if (candidates.empty()) return std::nullopt;
    double total = 0;
    for (const LineEntry& entry : candidates)
        total += entry.weight();
    double r = unit() * total;
    for (const LineEntry& entry : candidates) {
        // With weights 1 and 3 and a unit of 0.5, r starts at 2; the first entry leaves 1, and the
        // second takes it below 0 and is returned.
        if (r - entry.weight() < 0) return entry;
        r -= entry.weight();
    }
    return candidates.back(); // rounding left r at the very end
}

std::optional<LineEntry> LineCatalog::pick(std::string_view key, const LineSpeaker* speaker, int hour,
                                           const std::function<double()>& unit) const {
    return draw(offered(key, speaker, hour), unit);
}

} // namespace kobble::content
