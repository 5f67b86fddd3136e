/*
 * Converts the look blocklist between settings text and raw key bytes, carrying hint and time
 * across unchanged.
 */
#include "app/nearby/LookBlocklistRecord.hpp"

namespace kobble::app {

nearby::NearbyLookBlocklist lookBlocklistOf(const StoredLookBlocklist& stored) {
    std::vector<nearby::NearbyLookBlock> entries;
    for (const StoredLookBlock& entry : stored.entries) {
        auto key = core::base64Decode(entry.key);
        // Undecodable text and, say, a 31-byte key are both skipped, so storing the result again
        // drops those entries for good.
        if (key && key->size() == 32) entries.push_back({std::move(*key), entry.hint, entry.at});
    }
    return nearby::NearbyLookBlocklist(std::move(entries));
}

StoredLookBlocklist storedLookBlocklist(const nearby::NearbyLookBlocklist& blocklist) {
    StoredLookBlocklist stored;
    for (const nearby::NearbyLookBlock& entry : blocklist.entries())
        stored.entries.push_back({core::base64Encode(entry.key), entry.hint, entry.at});
    return stored;
}

} // namespace kobble::app
