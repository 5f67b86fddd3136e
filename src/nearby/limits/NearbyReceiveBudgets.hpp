#pragma once

#include "core/time/Date.hpp"
#include "nearby/limits/NearbyRateLimiter.hpp"

#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace kobble::nearby {

// The allowance of the messages each peer may send us, one bucket per identity key, kept across
// its connections so that reconnecting earns a peer nothing. A plain value owned by the nearby
// service; it never reads the clock.
class NearbyReceiveBudgets {
public:
    // The most peers tracked; a new peer beyond them forgets the least recently seen one.
    static constexpr std::size_t maxPeers = 256;
    // Peers idle for longer are forgotten by `prune`, and start again with a full bucket.
    static constexpr double idleLimit = 3600;

    // Whether the peer with this raw identity key may deliver one more message at `now`.
    bool allow(std::span<const std::uint8_t> peerKey, core::Date now);
    // Forgets the peers last seen more than `idleLimit` seconds before `now`.
    void prune(core::Date now);

    std::size_t size() const { return peers_.size(); }

private:
    struct Peer {
        NearbyRateLimiter limiter;
        core::Date lastSeen;
    };

    void forgetLeastRecentlySeen();

    std::map<std::vector<std::uint8_t>, Peer> peers_;
};

} // namespace kobble::nearby
