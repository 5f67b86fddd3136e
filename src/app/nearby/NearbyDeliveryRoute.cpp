/*
 * Fills two slots of the delivery port with lambdas that reach LAN Mode.
 */
#include "app/nearby/NearbyDeliveryRoute.hpp"
#include "app/nearby/LiveNearby.hpp"

namespace kobble::app {

void routeDeliveriesNearby(DeliverySending::Port& port, std::weak_ptr<LiveNearby> nearby) {
    // Each lambda keeps its own weak pointer, so the port may outlive LiveNearby without
    // prolonging its life.
    port.nearbyFriendPeer = [nearby](const std::string& friendID) -> std::optional<NearbyFriendPeer> {
        const auto live = nearby.lock();
        const auto peer = live ? live->nearbyFriendPeer(friendID) : std::nullopt;
        if (!peer) return std::nullopt;
        // The raw key string is copied into bytes, and the sending lambda turns it back into the
        // same string.
        return NearbyFriendPeer{.id = core::Bytes(peer->key.begin(), peer->key.end())};
    };
    port.sendNearby = [nearby](const NearbyFriendPeer& peer, std::string envelope,
                               std::function<void(NearbySent)> done) {
        const auto live = nearby.lock();
        // The caller still gets its answer when LAN Mode is gone, so it is not left waiting.
        if (!live) return done(NearbySent::failed);
        const auto sent = live->sendNearbyDelivery(std::move(envelope), std::string(peer.id.begin(), peer.id.end()));
        if (sent) return done(NearbySent::sent);
        done(sent.error() == NearbyLan::SendError::rateLimited ? NearbySent::rateLimited : NearbySent::failed);
    };
}

} // namespace kobble::app
