#pragma once

#include "service/store/StoreRecords.hpp"

#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace kobble::service::store {

// The nonces of this run's signed requests, in memory, so that a request that only reads writes
// nothing. A run that follows one that stopped cleanly starts with every nonce that run kept (see
// `SqliteStore::keepForNextRun`) and takes any request of the window it has not seen. After a
// crash it cannot know what the last run took: it refuses the requests dated before it began,
// and starts with the nonces the earlier run wrote down, those dated later than its own clock.
class NonceMemory {
public:
    // The first 128 bits of the SHA-256 of the household and the nonce: the same in every run
    // and every build, and a request's nonce is the client's random 128 bits, so two of them meet
    // by chance alone.
    using Key = std::array<std::uint8_t, 16>;

    // Takes requests dated from `takesFrom` on.
    explicit NonceMemory(Millis takesFrom) : takesFrom_(takesFrom) {}

    // False when the household used the nonce already, or when the request is dated before what
    // this memory takes. The nonce is kept until `keepUntil`, after which its request is too old to
    // be taken.
    [[nodiscard]] bool use(std::string_view household, std::string_view nonce, Millis signedAt,
                           Millis keepUntil, Millis now);
    // Keeps a nonce an earlier run took, until `keepUntil`.
    void keep(const Key& key, Millis keepUntil);
    // The nonces still kept at `now`, each with when it may go.
    [[nodiscard]] std::vector<std::pair<Key, Millis>> kept(Millis now) const;

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            std::size_t first = 0;
            std::memcpy(&first, key.data(), sizeof first);
            return first;
        }
    };
    static Key keyOf(std::string_view household, std::string_view nonce);
    bool add(const Key& key, Millis keepUntil);
    void forget(Millis now);

    Millis takesFrom_;
    std::unordered_set<Key, KeyHash> seen_;
    // In the order they came: when each may go. One kept longer holds back those behind it a
    // little, which only keeps them longer.
    std::deque<std::pair<Millis, Key>> expiries_;
};

} // namespace kobble::service::store
