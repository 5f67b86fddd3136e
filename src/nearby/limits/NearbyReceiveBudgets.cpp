#include "nearby/limits/NearbyReceiveBudgets.hpp"

#include <algorithm>

namespace kobble::nearby {

namespace {

// Three messages at once, one more every ten seconds, thirty an hour.
NearbyRateLimiter peerBucket(core::Date now) {
    return NearbyRateLimiter(3, 10, 30, now);
}

} // namespace

bool NearbyReceiveBudgets::allow(std::span<const std::uint8_t> peerKey, core::Date now) {
    std::vector<std::uint8_t> key(peerKey.begin(), peerKey.end());
    auto known = peers_.find(key);
    if (known == peers_.end()) {
        if (peers_.size() >= maxPeers) forgetLeastRecentlySeen();
        known = peers_.emplace(std::move(key), Peer{peerBucket(now), now}).first;
    }
    known->second.lastSeen = now;
    return known->second.limiter.allow(now);
}

void NearbyReceiveBudgets::prune(core::Date now) {
    std::erase_if(peers_, [now](const auto& peer) { return now.since(peer.second.lastSeen) > idleLimit; });
}

void NearbyReceiveBudgets::forgetLeastRecentlySeen() {
    peers_.erase(std::ranges::min_element(peers_, {}, [](const auto& peer) { return peer.second.lastSeen; }));
}

} // namespace kobble::nearby
