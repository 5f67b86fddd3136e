/*
 * Finds the connected peer that belongs to a friend, and hands sealed delivery envelopes to the
 * LAN service under a peer's key. Both answer at once without a service: no peer, or unreachable.
 */
#include "app/nearby/LiveNearby.hpp"
#include "app/nearby/NearbyKeys.hpp"

#include <algorithm>

namespace kobble::app {

std::optional<NearbyPeer> LiveNearby::nearbyFriendPeer(const std::string& friendID) const {
    if (!lan_) return std::nullopt;
    const auto friends = surroundings_->friends();
    const auto chosen = std::ranges::find_if(friends, [&](const friends::Friend& f) {
        return f.id == friendID && f.status == friends::Friend::Status::accepted;
    });
    if (chosen == friends.end() || !chosen->publicKey) return std::nullopt;
    // The friend's key is kept as text and the peer's is raw, so the peer's is turned into text
    // before comparing.
    const auto peer = std::ranges::find_if(
        peers_, [&](const NearbyPeer& p) { return p.isFriend && nearbyKeys::text(p.key) == *chosen->publicKey; });
    if (peer == peers_.end()) return std::nullopt;
    return *peer;
}

std::expected<void, NearbyLan::SendError> LiveNearby::sendNearbyDelivery(std::string envelope,
                                                                         const std::string& key) {
    if (!lan_) return std::unexpected(NearbyLan::SendError::unreachable);
    return lan_->send(nearby::NearbyMessage{nearby::NearbyMessage::Delivery{std::move(envelope)}}, key);
}

} // namespace kobble::app
