#pragma once

#include "service/store/StoreRecords.hpp"

#include <cstdint>
#include <deque>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace kobble::service::store {

// The nonces of this run's signed requests, in memory, so that a request that only reads writes
// nothing. A request dated before the run began is refused outright: an earlier run may have seen
// it. What an earlier run saw dated later than its own clock, it kept in the store (see
// `SqliteStore::useNonce`), and this run starts with those.
class NonceMemory {
public:
    explicit NonceMemory(Millis runSince) : runSince_(runSince) {}

    // False when the household used the nonce already, or when the request is dated before the
    // run. The nonce is kept until `keepUntil`, after which its request is too old to be taken.
    [[nodiscard]] bool use(std::string_view household, std::string_view nonce, Millis signedAt,
                           Millis keepUntil, Millis now);

private:
    // Two independent 64-bit hashes of the household and the nonce: a request's nonce is the
    // client's random 128 bits, so two of them meet by chance alone.
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const { return key.first ^ (key.second * 0x9e3779b97f4a7c15); }
    };
    static Key keyOf(std::string_view household, std::string_view nonce);
    void forget(Millis now);

    Millis runSince_;
    std::unordered_set<Key, KeyHash> seen_;
    // In the order they came: when each may go. One kept longer holds back those behind it a
    // little, which only keeps them longer.
    std::deque<std::pair<Millis, Key>> expiries_;
};

} // namespace kobble::service::store
