#pragma once

#include "app/services/household/LanMode.hpp"
#include "brain/pets/Pet.hpp"
#include "content/bundle/ContentFwd.hpp"
#include "core/Uuid.hpp"
#include "core/text/Base64.hpp"
#include "deliveries/inbox/DeliveryInbox.hpp"
#include "friends/records/Friend.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::app {

// A computer on this network that is the friend's, by its identity key.
struct NearbyFriendPeer {
    core::Bytes id;
    bool operator==(const NearbyFriendPeer&) const = default;
};

// What the special deliveries reach beyond the model's doors and the friends client: whether
// there is a desktop at all and how it moves, the content they are made of, the friends, the pet
// that carries one sent and its errand, the envelopes' nonces, the inbox's file and LAN Mode's
// peers. Main thread only.
class DeliverySurroundings {
public:
    virtual ~DeliverySurroundings();

    // The content the deliveries are drawn and checked with.
    virtual std::shared_ptr<const content::ContentBundle> content() const = 0;
    // The desktop asks for less motion.
    virtual bool reduceMotion() const = 0;
    // The friends whose friendship both sides accepted.
    virtual std::vector<friends::Friend> friends() const = 0;
    virtual core::Uuid newID() = 0;
    // The pet that carries a delivery sent: the one asked for unless it is boxed or visiting, else
    // the first at home.
    virtual std::optional<brain::Pet> carrier(const std::optional<core::Uuid>& asked) const = 0;
    // The pet goes off on its delivery errand; whether it could is not used.
    virtual void startErrand(const core::Uuid& pet) = 0;
    // A fresh nonce for a new envelope; none when no randomness could be had.
    virtual std::optional<std::string> nonce() = 0;
    // The model loop's tick count, which paces the mailbox question.
    virtual std::int64_t tickCount() const = 0;
    // Writes the whole inbox; false when it could not be written.
    [[nodiscard]] virtual bool saveInbox(const deliveries::DeliveryInbox& inbox) = 0;
    virtual void eraseInboxFile() = 0;

    // LAN Mode: whether it runs, and whether the friend's computer is among its peers now.
    virtual bool nearbyOn() const = 0;
    virtual bool nearbyFriendSeen(const std::string& friendID) const = 0;
    // The friend's computer among LAN Mode's peers now; none when it is not on this network.
    virtual std::optional<NearbyFriendPeer> nearbyFriendPeer(const std::string& friendID) const = 0;
    // Hands the envelope over to that computer; `done` hears how it went, once.
    virtual void sendNearby(const NearbyFriendPeer& peer, std::string envelope,
                            std::function<void(NearbySent)> done) = 0;
};

} // namespace kobble::app
