#pragma once

#include "app/deliveries/MessageRoute.hpp"
#include "brain/pets/Pet.hpp"
#include "core/text/Base64.hpp"
#include "core/Uuid.hpp"
#include "friends/records/Friend.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kobble::app {

// A computer on this network that is the friend's, by its identity key.
struct NearbyFriendPeer {
    core::Bytes id;
    bool operator==(const NearbyFriendPeer&) const = default;
};
enum class NearbySent { sent, rateLimited, failed };

// What sending a delivery reaches beyond the model's doors: the friends the desk offers and the
// routes that reach each, the pet that carries it and its errand, the envelopes' nonces, and LAN
// Mode's way to a friend's computer on this network. Main thread only.
class SendingSurroundings {
public:
    virtual ~SendingSurroundings();

    // The friends a delivery can go to.
    virtual std::vector<friends::Friend> friends() const = 0;
    virtual RouteAvailability routeAvailability(const std::string& friendID) const = 0;
    // The pet that carries it: the one asked for unless it is boxed or visiting, else the first
    // at home.
    virtual std::optional<brain::Pet> carrier(const std::optional<core::Uuid>& asked) const = 0;
    // The pet goes off on its delivery errand; whether it could is not used.
    virtual void startErrand(const core::Uuid& pet) = 0;
    // A fresh nonce for a new envelope; none when no randomness could be had.
    virtual std::optional<std::string> nonce() = 0;
    // The friend's computer among LAN Mode's peers now; none when it is not on this network.
    virtual std::optional<NearbyFriendPeer> nearbyFriendPeer(const std::string& friendID) const = 0;
    // Hands the envelope over to that computer; `done` hears how it went, once.
    virtual void sendNearby(const NearbyFriendPeer& peer, std::string envelope,
                            std::function<void(NearbySent)> done) = 0;
};

} // namespace kobble::app
